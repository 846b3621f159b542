/*
 * Brings enemies into a campaign or kill-count level. The start schedules SpawnEnemies by name,
 * and each run picks a point, places a copy of the template, then dresses and arms it. The
 * campaign repeats this until the level's bound cancels it, while kill counting moves the point
 * near the player. The spawned enemies are kept in a list from which alive counts those still
 * fighting.
 */
#include "modes/campaign_level.h"

#include <algorithm>

#include "core/campaign_levels.h"
#include "core/game_manager.h"
#include "core/health_bar_enemies.h"
#include "core/life_bar.h"
#include "core/weapons_change_script.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "fighter/to_get_all_joints.h"
#include "modes/level_goal.h"

namespace qv {

Ref<CampaignLevelWorking> CampaignLevelWorking::instance;
Ref<GameObject> CampaignLevelWorking::Enemies_objs;
int CampaignLevelWorking::countSpawners = 0;

namespace {

const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 CampaignLevelWorking::instance.reset();
                                 CampaignLevelWorking::Enemies_objs.reset();
                                 CampaignLevelWorking::countSpawners = 0;
                               }),
                               true);

constexpr double kFirstKillCountSpawn = 4;

// Looked up at each call, so the answer follows the manager's present mode.
const ModeRules& rules() { return rulesOf(GameManager::instance.get()); }

}  // namespace

// The name must match the one given to invoke, invokeRepeating and cancelInvoke.
CampaignLevelWorking::CampaignLevelWorking() { bind("SpawnEnemies", [this] { SpawnEnemies(); }); }

void CampaignLevelWorking::awake() {
  (void)kResetRegistered;
  instance = this;
}

void CampaignLevelWorking::start() {
  if (multiPlayer2) multiPlayer2->setActive(rules().partnerJoinsBlue());
  randPos = 0;
  // Static, so a count left by the level before must be cleared.
  countSpawners = 0;
  // Kill counting schedules a single spawn, and SpawnEnemies doesn't schedule the next: each
  // further enemy needs another call.
  if (rules().countsKills())
    invoke("SpawnEnemies", kFirstKillCountSpawn);
  else
    invokeRepeating("SpawnEnemies", spawnTime, spawnDelay);
}

// The kill-count survival goes on wherever the player has gone: its enemy comes in on one side or
// the other of them (by the spawn point's turn), never farther along the course than its points.
Vec3 CampaignLevelWorking::nearThePlayer(Vec3 at) const {
  GameObject* player = engine().find("Perso");
  GameObject* torso = player ? player->findInChildren("Corps") : nullptr;
  if (!torso) return at;
  float lowest = at.x, highest = at.x;
  for (const Ref<GameObject>& p : instantiatePos)
    if (p) lowest = std::min(lowest, p->position().x), highest = std::max(highest, p->position().x);
  float side = randPos == 0 ? 1.0f : -1.0f;
  float x = torso->position().x + side * kKillCountSpawnGap;
  // Past either end the enemy changes sides. With a gap of 10 and points from 0 to 100, a player
  // at 95 would get 105, so the enemy comes in at 85.
  if (x < lowest - kKillCountSpawnGap || x > highest) x = torso->position().x - side * kKillCountSpawnGap;
  // Still needed when the player is beyond the points: at 130 both sides lie past 100, and the
  // enemy is held at 100.
  return {std::clamp(x, lowest - kKillCountSpawnGap, highest), at.y, at.z};
}

// An enemy without a life bar counts as alive; one that is inactive, out of life or fallen out
// does not.
int CampaignLevelWorking::alive() const {
  return static_cast<int>(std::count_if(enemies_.begin(), enemies_.end(), [](const Ref<GameObject>& e) {
    if (!e || !e->activeInHierarchy()) return false;
    LifeBar* life = lifeBarOf(e.get());
    auto* link = e->get<HealthBarEnemies>();
    return (!life || life->Hp > 0) && !(link && link->fellOut);
  }));
}

void CampaignLevelWorking::SpawnEnemies() {
  if (!Enemies_obj || instantiatePos.empty()) {
    logWarning("CampaignLevelWorking: no enemy template or no spawn point on " + object().path());
    // Ends the repetition, so the warning isn't logged again at every interval.
    cancelInvoke("SpawnEnemies");
    return;
  }
  // The remainder keeps a list of one point valid on the second turn. An empty entry falls back to
  // this object's position, unturned.
  GameObject* point = instantiatePos[static_cast<size_t>(randPos) % instantiatePos.size()].get();
  Vec3 at = point ? point->position() : object().position();
  float turn = point ? point->rotation() : 0;
  if (rules().countsKills()) at = nearThePlayer(at);
  GameObject& enemy = engine().spawn(Enemies_obj, at, turn, parentOfEnemies.get());
  Enemies_objs = &enemy;
  enemy.setActive(true);
  enemies_.emplace_back(&enemy);

  // The look and the weapon share one draw: the skin number is the weapon's index.
  int colour = gameRandom().range(0, 14);
  int look = gameRandom().range(0, 31);
  if (auto* joints = enemy.get<ToGetAllJoints>()) {
    joints->clrChange(colour);
    joints->SkinEnemiesChange(look);
  }
  if (armEnemy) armEnemy(enemy, look);
  if (auto* weapons = enemy.get<WeaponsChangeScript>()) weapons->changeWeapons(look);

  if (rules().countsKills()) {
    // One point of life, so the first real damage ends it.
    if (LifeBar* life = lifeBarOf(&enemy)) life->Hp = 1;
    if (DistanceToCheckpoint::instance) DistanceToCheckpoint::instance->showKills(GameManager::countkills);
  } else {
    const int level = campaign::levelPlayed();
    // The level counts from 1, hence the index one lower; levels beyond the list get a bound of 0.
    int bound = level <= static_cast<int>(NumberOfSpawning.size()) ? NumberOfSpawning[static_cast<size_t>(level - 1)]
                                                                     : 0;
    // Tested after the spawn but before the count goes up: with a bound of 3, counts 0, 1 and 2 go
    // on and the fourth enemy is the last.
    if (countSpawners == bound) {
      cancelInvoke("SpawnEnemies");
      countSpawners = 0;
    }
    ++countSpawners;
  }
  // Alternates 0 and 1, which picks the point and, in kill counting, the side of the player.
  randPos = randPos + 1 >= 2 ? 0 : randPos + 1;
}

}  // namespace qv

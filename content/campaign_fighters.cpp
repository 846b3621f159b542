#include "content/campaign_fighters.h"

#include <string>

#include "content/fighter_template.h"
#include "content/weapon_defs.h"
#include "core/articulation.h"
#include "core/health_bar_enemies.h"
#include "core/life_bar.h"
#include "core/loadout.h"
#include "core/layers.h"
#include "core/loadout_markers.h"
#include "core/visual_state.h"
#include "core/weapons_change_script.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/camera_framing.h"
#include "fighter/player_direction.h"
#include "fighter/skinad.h"
#include "fighter/to_get_all_joints.h"
#include "modes/pooled_enemy.h"

namespace qv {

namespace {

constexpr int kLooks = 31;
constexpr Color kEnemyOutline{0.9f, 0.08f, 0.06f, 1};

GameObject* firstNamed(Engine& engine, const char* name) {
  auto all = engine.findAll(name);
  return all.empty() ? nullptr : all.front();
}

// The accessories on the head are the looks of a copied fighter, by number; the last look wears none.
template <class Marker>
void collectLooks(GameObject& fighter, ToGetAllJoints& joints) {
  joints.skinsOfEnemies.assign(kLooks, Ref<GameObject>{});
  fighter.visit([&](GameObject& o) {
    if (auto* look = o.get<Marker>(); look && look->num >= 0 && look->num < kLooks)
      joints.skinsOfEnemies[static_cast<size_t>(look->num)] = &o;
  });
}

}  // namespace

Template campaignEnemyTemplate() {
  return [](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& enemy = engine.spawn(fighterTemplate(FighterSide::Red, {}), parent);
    enemy.setName("PersoDoubles");
    enemy.setTag("Enemies");
    const FighterNames& names = fighterNames(FighterSide::Red);
    if (GameObject* hand = enemy.findInChildren(names.hand))
      if (auto* controller = hand->get<PlayerDirection>()) {
        controller->AI = true;
        controller->AiMaster = true;
        controller->PlayerOneOrTwo = true;
      }
    for (GameObject* part : enemy.children()) {
      if (!part->body() || part->name() == "Shield") continue;
      part->add<skinad>().Player1 = true;
    }
    // Whatever colour it is drawn in, an enemy reads as one by its red outline.
    enemy.visit([](GameObject& o) {
      if (o.get<Articulation>()) setTint(o, kEnemyOutline);
    });
    // Its own life, out of sight: blows and the kill zone empty it. A number only: the bar is off, so
    // it draws nothing and runs no end of the fight.
    GameObject& lifeObject = engine.create("EnemyLife", &enemy);
    auto& life = lifeObject.add<LifeBar>();
    life.SurvivalModeOff = true;
    life.Hp = 1;
    life.setEnabled(false);
    auto* link = enemy.get<HealthBarEnemies>();
    link->enemiesHp = &life;
    if (auto* joints = enemy.get<ToGetAllJoints>()) collectLooks<SkinRouge>(enemy, *joints);
    enemy.add<WeaponsChangeScript>();
    // A fallen enemy leaves the course a moment later.
    enemy.add<PooledEnemy>();
    return enemy;
  };
}

EnemyArmoury campaignArmoury() {
  return [](GameObject& enemy, int index) {
    Engine& engine = enemy.engine();
    GameObject* player = engine.find("Perso");
    GameObject* torso = player ? player->findInChildren("Corps") : nullptr;
    GameObject* sparks = firstNamed(engine, "Pools Rouge");
    WeaponLinks links;
    links.hand = enemy.findInChildren(fighterNames(FighterSide::Red).hand);
    links.otherTorso = torso ? torso->body() : nullptr;
    links.otherLife = lifeBarOf(player);
    links.hitSpark = sparks ? sparks->findInChildren("Hit Spark") : nullptr;
    // The enemy's loose parts (arrows, bombs...) have a pool of their own, out of its body.
    links.pools = &engine.create("Pools " + enemy.name());
    auto* change = enemy.get<WeaponsChangeScript>();
    int number = index + 1;
    for (GameObject* weapon : buildWeapon(engine, enemy, FighterSide::Red, links, number))
      if (change) change->weaponObjects[weapon->name()] = weapon;
    // Many enemies at once are dear with continuous collision on their fast parts; the player's
    // fighter keeps it, theirs make do with the step.
    enemy.visit([](GameObject& o) {
      if (Rigidbody2D* body = o.body()) body->setContinuous(false);
    });
  };
}

GameObject& coopPartner(Engine& engine, FighterLinks sticks, int number, const FighterTuning& tuning) {
  GameObject& partner = engine.spawn(fighterTemplate(FighterSide::Blue, sticks, tuning), {-3, 0, 0}, 0);
  partner.setName("PersoDouble");
  const FighterNames& names = fighterNames(FighterSide::Blue);
  GameObject* hand = partner.findInChildren(names.hand);
  if (hand) {
    hand->setName("bout23");
    // The second player's stick: the right one.
    if (auto* controller = hand->get<PlayerDirection>()) controller->secondStick = true;
  }
  // It comes with a look of its own drawn, to tell it from the player; its body reactions keep it.
  for (GameObject* part : partner.children())
    if (part->body() && part->layer() == layer::kBlueBody) part->add<skinad>().paints = false;
  if (auto* joints = partner.get<ToGetAllJoints>()) collectLooks<SkinBleu>(partner, *joints);
  // Its life is its own, hidden; it starts full, or the kill zone would call the level lost.
  GameObject& lifeObject = engine.create("PartnerLife", &partner);
  auto& life = lifeObject.add<LifeBar>();
  life.SurvivalModeOff = true;
  life.Hp = 1;
  partner.get<HealthBarEnemies>()->enemiesHp = &life;

  WeaponLinks links;
  links.hand = hand;
  links.left = sticks.left;
  links.right = sticks.right;
  GameObject* sparks = firstNamed(engine, "Pools Bleu");
  links.hitSpark = sparks ? sparks->findInChildren("Hit Spark") : nullptr;
  links.pools = &engine.create("Pools PersoDouble");
  for (GameObject* weapon : buildWeapon(engine, partner, FighterSide::Blue, links, number)) weapon->setActive(true);
  partner.setActive(false);
  return partner;
}

GameObject& startPosTracker(Engine& engine) {
  GameObject& tracker = engine.create("StartPos");
  auto& follow = tracker.add<FollowerObjectManager>();
  // The scene is still being built: nothing is active yet.
  if (GameObject* player = firstNamed(engine, "Perso")) {
    follow.Joueur = player->findInChildren("Corps");
    if (follow.Joueur) tracker.setPosition(follow.Joueur->position());
  }
  return tracker;
}

}  // namespace qv

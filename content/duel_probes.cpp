/*
 * Reports the state of a running fight as JSON, under named probes that the trace can ask for at
 * any moment. addDuelProbes registers them; most go through withEngine, which finds the current
 * engine at the time of the call, and then look up objects by name or through a manager's
 * instance. A probe whose subject is absent answers null or an empty list, so a caller can ask in
 * any mode. Numbers taken from floats pass through tidy, which keeps the output short and steady.
 */
#include "content/duel_probes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "core/campaign_levels.h"
#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/loadout.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/object.h"
#include "engine/scene/camera.h"
#include "fighter/fighter_probes.h"
#include "match/duel_end.h"
#include "match/game_begin_manager.h"
#include "modes/campaign_level.h"
#include "modes/createrrain.h"
#include "modes/level_goal.h"
#include "modes/survival_run.h"
#include "weapons/sword.h"

namespace qv {

namespace {

// Rounds to four decimals after widening to double. The float 0.1 widens to about 0.1000000015,
// becomes 1000 after scaling and rounding, and comes out as the double 0.1, which prints without
// the float's stray digits.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

// Takes the first match when several objects share the name, and gives null when there is none.
GameObject* named(const Engine& engine, const char* name) {
  auto all = engine.findAll(name);
  return all.empty() ? nullptr : all.front();
}

// Fixing the return type lets `f` return a plain bool or a JSON value alike, and lets a missing
// engine be reported as null.
template <class F>
nlohmann::ordered_json withEngine(F&& f) {
  Engine* engine = Engine::current();
  if (!engine) return nullptr;
  return f(*engine);
}

}  // namespace

// Adds each fighter's life and weapons to what fightersProbe reports. The two lists are joined by
// position, so fightersProbe and probedFighters must keep the same order.
nlohmann::ordered_json fightersWithLoadoutProbe(const Engine& engine) {
  nlohmann::ordered_json fighters = fightersProbe(engine);
  std::vector<GameObject*> roots = probedFighters(engine);
  // Stops at the shorter list, so a difference in length cannot read past either end.
  for (size_t i = 0; i < fighters.size() && i < roots.size(); ++i) {
    auto& f = fighters[i];
    GameObject* root = roots[i];
    // A fighter without a life bar gets no "hp" key at all, which differs from a life of 0.
    if (LifeBar* life = lifeBarOf(root)) f["hp"] = tidy(life->Hp);
    nlohmann::ordered_json weapons = nlohmann::ordered_json::array();
    // Looks at direct children only, and at their own flag, so a weapon is still listed while the
    // fighter above it is switched off. The weapon probes below ask for activeInHierarchy instead.
    for (GameObject* child : root->children())
      if (child->compareTag("arme") && child->activeSelf()) weapons.push_back(child->name());
    f["weapons"] = weapons;
  }
  return fighters;
}

namespace {

// One entry per weapon behaviour of type T in play on "Perso" and "Perso 2", made by `entry`.
template <class T, class F>
nlohmann::ordered_json carriedWeapons(const Engine& engine, F&& entry) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const char* fighter : {"Perso", "Perso 2"}) {
    GameObject* root = named(engine, fighter);
    if (!root) continue;
    for (GameObject* child : root->children()) {
      auto* weapon = child->get<T>();
      if (weapon && child->activeInHierarchy()) all.push_back(entry(fighter, *child, *weapon));
    }
  }
  return all;
}

// The number of the loadout weapon that `object` is part of, or 0.
int weaponNumberOf(const GameObject& object) {
  for (const WeaponEntry& entry : kWeapons)
    for (const auto& side : {entry.blue, entry.red})
      for (const char* field : side)
        if (*field && object.name() == field) return entry.number;
  return 0;
}

template <class T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
  if (!value) return nullptr;
  // The choice is made at compile time, so only floating-point values reach tidy; an integer is
  // passed on without a detour through float.
  if constexpr (std::is_floating_point_v<T>)
    return tidy(*value);
  else
    return *value;
}

}  // namespace

nlohmann::ordered_json swordProbe(const Engine& engine) {
  return carriedWeapons<Sword>(engine, [](const char* fighter, const GameObject&, const Sword& sword) {
    return nlohmann::ordered_json{{"name", fighter},
                                  {"Propulsion", tidy(sword.Propulsion)},
                                  {"RecupHit", sword.RecupHit},
                                  {"PowerhitReady", sword.PowerhitReady}};
  });
}

// One entry per loadout weapon in play on "Perso" and "Perso 2", by its number, with the state of its
// behaviour (the first of its objects that carries one): a weapon of two objects, such as the shoes,
// is listed once.
nlohmann::ordered_json weaponProbe(const Engine& engine) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const char* fighter : {"Perso", "Perso 2"}) {
    GameObject* root = named(engine, fighter);
    if (!root) continue;
    // Started afresh for each fighter, so both may carry the same weapon and each still gets an
    // entry.
    std::vector<int> listed;
    for (GameObject* child : root->children()) {
      int number = weaponNumberOf(*child);
      auto* weapon = child->get<Weapon>();
      // Checked before the number is noted: an inactive object, or one without a behaviour, must
      // not use up the number and hide the active one that follows.
      if (!weapon || !child->activeInHierarchy()) continue;
      // Number 0 means the name is not in the table. Such weapons are never merged, as two of them
      // need not be the same one. With shoes numbered n, the first shoe is listed and the second
      // is skipped here.
      if (number != 0 && std::find(listed.begin(), listed.end(), number) != listed.end()) continue;
      listed.push_back(number);
      WeaponStatus s = weapon->status();
      all.push_back({{"name", fighter},
                     {"number", number},
                     {"behaviour", weapon->typeName()},
                     {"Cooldown", orNull(s.cooldown)},
                     {"PowerhitReady", s.powerhitReady},
                     {"charge", orNull(s.charge)},
                     {"power", s.power},
                     {"loose", s.loose},
                     {"StatePower", orNull(s.drawnPower)}});
    }
  }
  return all;
}

nlohmann::ordered_json endMessageProbe(const Engine& engine) {
  GameObject* message = named(engine, "EndMessage");
  if (!message) return nullptr;
  // The words are on the banner's first child, so another child placed before it would change what
  // is reported.
  std::string text = message->childCount() > 0 ? textOf(*message->children().front()) : "";
  // The banner is built active with its sprite not shown, so being active does not by itself mean
  // it can be seen; both are required.
  return {{"shown", isDrawn(*message) && message->activeInHierarchy()}, {"text", text}};
}

nlohmann::ordered_json cameraProbe(const Engine& engine) {
  GameObject* camera = named(engine, Camera::kMainName);
  // Without a camera object, or without the lens on it, the whole answer is null instead of
  // made-up coordinates.
  Camera* lens = camera ? camera->get<Camera>() : nullptr;
  if (!lens) return nullptr;
  Vec3 at = camera->position();
  return {{"x", tidy(at.x)}, {"y", tidy(at.y)}, {"size", tidy(lens->orthographicSize())}};
}

nlohmann::ordered_json arenaProbe() {
  GameBeginManager* setup = GameBeginManager::instance.get();
  if (!setup) return nullptr;
  GameObject* arena = setup->spawnedArena.get();
  // The map number is reported even when no arena stands yet; the name is then empty.
  return {{"map", setup->RandomMap}, {"name", arena ? arena->name() : ""}};
}

nlohmann::ordered_json survivalProbe(Engine& engine) {
  GameBeginManager* setup = GameBeginManager::instance.get();
  GameObject* map = setup ? setup->spawnedArena.get() : nullptr;
  SurvivalRun* run = map ? map->get<SurvivalRun>() : nullptr;
  // Null outside a survival run, and also until the run has its bar, because the score is read
  // from there.
  if (!run || !run->Bar) return nullptr;
  // Counts the pool's active copies. A slot may be empty, so it is tested before use, and each
  // active copy adds 1. A spawner that is not found counts as 0.
  auto activeCopies = [&](const char* spawnerName) {
    GameObject* spawner = map->findInChildren(spawnerName);
    auto* pool = spawner ? spawner->get<Createrrain>() : nullptr;
    int active = 0;
    if (pool)
      for (auto& copy : pool->blocs) active += copy && copy->activeSelf();
    return active;
  };
  LifeBar* life = lifeBarOf(engine, "Perso");
  return {{"score", tidy(run->Bar->TimeRecord)},
          {"best", tidy(SurvivalRun::storedBest(engine))},
          {"enemies", activeCopies("RagdollSpawner")},
          {"flyers", activeCopies("FlyerSpawner")},
          {"life", life ? tidy(life->Hp) : 0}};
}

// The panel is built along with the interface and only switched on later, so being active, and not
// existing, is what tells that the fight was lost.
bool losePanelUp(Engine& engine) {
  GameObject* panel = findLosePanel(engine);
  return panel && panel->activeInHierarchy();
}

bool winPanelUp(const Engine& engine) {
  GameObject* panel = named(engine, "WinPanel");
  return panel && panel->activeInHierarchy();
}

namespace {

// The campaign level being played; null outside a campaign course.
nlohmann::ordered_json campaignProbe(Engine& engine) {
  CampaignLevelWorking* spawner = CampaignLevelWorking::instance.get();
  if (!spawner) return nullptr;
  DistanceToCheckpoint* progress = DistanceToCheckpoint::instance.get();
  EndLineTrigger* line = engine.findBehaviour<EndLineTrigger>(true);
  GameObject* lose = findLosePanel(engine);
  const ModeRules& rules = rulesOf(GameManager::instance.get());
  // In a mode that counts kills the game's own counter is used. Otherwise kills are the enemies
  // spawned less those alive: 7 spawned with 3 alive give 4.
  int kills = rules.countsKills() ? GameManager::countkills : spawner->spawned() - spawner->alive();
  return {{"level", campaign::levelPlayed()},
          {"progress", tidy(progress ? progress->progress() : 0)},
          {"alive", spawner->alive()},
          {"spawned", spawner->spawned()},
          {"kills", kills},
          {"won", line && line->won()},
          {"lost", lose && lose->activeInHierarchy()},
          {"unlocked", campaign::highestUnlocked(engine)}};
}

}  // namespace

// The callbacks hold no engine or object; each looks up what it needs when called, so they stay
// valid when a fight is replaced by another.
void addDuelProbes() {
  traceProbes().add("campaign", [] { return withEngine([](Engine& e) { return campaignProbe(e); }); });
  traceProbes().add("fighters", [] { return withEngine([](Engine& e) { return fightersWithLoadoutProbe(e); }); });
  traceProbes().add("sword", [] { return withEngine([](Engine& e) { return swordProbe(e); }); });
  traceProbes().add("weapon", [] { return withEngine([](Engine& e) { return weaponProbe(e); }); });
  traceProbes().add("endMessage", [] { return withEngine([](Engine& e) { return endMessageProbe(e); }); });
  // Without an engine this gives null, which stays distinct from false, the answer for a panel
  // that is not up.
  traceProbes().add("losePanel", [] {
    return withEngine([](Engine& e) -> nlohmann::ordered_json { return losePanelUp(e); });
  });
  traceProbes().add("winPanel", [] {
    return withEngine([](Engine& e) -> nlohmann::ordered_json { return winPanelUp(e); });
  });
  traceProbes().add("camera", [] { return withEngine([](Engine& e) { return cameraProbe(e); }); });
  // Registered without withEngine because it reads only GameBeginManager's instance, which it
  // checks itself.
  traceProbes().add("arena", [] { return arenaProbe(); });
  traceProbes().add("survival", [] { return withEngine([](Engine& e) { return survivalProbe(e); }); });
}

}  // namespace qv

// A duel reached the way a player reaches it: splash, the menu's game manager takes a quick start and
// the fight scene loads after the fade. Duel steps the physics alone; DuelPlay runs frames as a host at
// 50 frames a second does and samples the trace probes. Tests drive the sticks by setting their output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/duel_probes.h"
#include "content/scenes.h"
#include "content/tuning.h"
#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/screen.h"
#include "fighter/ai_opponent.h"
#include "fighter/fighter_probes.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "tests/support/test_ground.h"

namespace qv::test {

struct DuelSetup {
  QuickStart start;
  uint64_t seed = 1;
  std::optional<int> blueAi;  // the harness's computer-driven Blue fighter; left as it is when empty
  FighterTuning fighter;
  WorldTuning world;
};

// Loads the fight into a fresh engine; returns the step the fight scene began on.
inline uint64_t reachDuel(Engine& engine, const DuelSetup& setup) {
  Engine::resetStatics();
  gameRandom().reseed(setup.seed);
  engine.addScene(kSplashScene, buildSplashScene);
  engine.addScene(kMenuScene, buildMenuScene);
  engine.addScene(kDuelScene, duelScene(setup.fighter, setup.world));
  setQuickStart(setup.start);
  if (setup.blueAi) setBlueAiLevel(*setup.blueAi);
  engine.loadScene(kMenuScene);
  engine.runFrame(0);
  while (engine.activeSceneName() != kDuelScene && engine.stepCount() < 200) engine.step();
  return engine.stepCount();
}

// The rigs' wide flat ground (tests/support/test_ground.h), so that play tests do not depend on the
// random map or on the game's arenas.
inline QuickStart quickStart(const std::string& mode) {
  QuickStart start;
  start.start = mode;
  start.map = kTestGroundMap;
  return start;
}

// The fight stepped by physics steps alone, for the fighter's own tests: both hold the sword, so the
// fighter's own behaviour does not change with the weapons a random draw may give.
struct Duel {
  TestGround ground;
  Engine engine;
  uint64_t fightStart = 0;

  explicit Duel(const std::string& mode = "two-players", FighterTuning fighter = {}, WorldTuning world = {}) {
    QuickStart start = quickStart(mode);
    start.weaponBlue = start.weaponRed = 1;
    fightStart = reachDuel(engine, {start, 1, std::nullopt, fighter, world});
  }
  ~Duel() { traceProbes().clear(); }

  // Steps until the start freeze is over.
  void settle() {
    while (engine.stepCount() < fightStart + 90) engine.step();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }

  GameObject& part(const char* name) const { return *engine.find(name); }
  Rigidbody2D& body(const char* name) const { return *engine.find(name)->body(); }
  PlayerDirection& controller(const char* hand) const { return *engine.find(hand)->get<PlayerDirection>(); }
  Jambe& leg(const char* name) const { return *engine.find(name)->get<Jambe>(); }
  LeftJoystick& leftStick() const { return *engine.find("Left Joystick")->get<LeftJoystick>(); }
  RightJoystick& rightStick() const { return *engine.find("Right Joystick")->get<RightJoystick>(); }
};

// The fight run frame by frame with the trace probes, for the duel's play tests.
struct DuelPlay {
  TestGround ground;
  Engine engine;
  uint64_t fightStart = 0;

  explicit DuelPlay(QuickStart start, uint64_t seed = 1, int blueAi = 0) {
    fightStart = reachDuel(engine, {start, seed, blueAi});
    addFighterProbes();
    addDuelProbes();
    steps(1);  // the fight's behaviours start
  }
  ~DuelPlay() {
    traceProbes().clear();
    Engine::resetStatics();
  }

  // One physics step and one frame each, as a host at 50 frames a second runs them.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(engine.fixedDeltaTime());
  }
  // Runs until `n` steps of the fight have run.
  void fightFor(int n) {
    while (fightSteps() < static_cast<uint64_t>(n)) steps(1);
  }
  uint64_t fightSteps() const { return engine.stepCount() - fightStart; }

  GameObject& object(const char* name) const { return *engine.findAll(name).front(); }
  float life(const char* fighter) { return lifeBarOf(engine, fighter)->Hp; }
  PlayerDirection& controller(const char* hand) const { return *object(hand).get<PlayerDirection>(); }
  LeftJoystick& leftStick() const { return *object("Left Joystick").get<LeftJoystick>(); }
  RightJoystick& rightStick() const { return *object("Right Joystick").get<RightJoystick>(); }
  nlohmann::ordered_json probe(const char* name) const {
    nlohmann::ordered_json line;
    traceProbes().sampleInto(line);
    return line[name];
  }
  // A fighter's entry in a per-fighter probe ("sword", "weapon"), or null.
  nlohmann::ordered_json entryOf(const char* probeName, const char* fighter) const {
    for (auto& s : probe(probeName))
      if (s["name"] == fighter) return s;
    return nullptr;
  }
  nlohmann::ordered_json sword(const char* fighter) const { return entryOf("sword", fighter); }
};

// Both sides holding weapon `number`.
inline QuickStart weaponDuel(const char* mode, int number, int aiLevel = -1) {
  QuickStart start = quickStart(mode);
  start.aiLevel = aiLevel;
  start.weaponBlue = number;
  start.weaponRed = number;
  return start;
}

// The active objects of the fight's world, for tests that no loose part leaks: the interface (the
// "HUD", with its hints that come and go) is left out.
inline int activeWorldObjects(Engine& engine) {
  int count = 0;
  engine.forEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.root()->name() != "HUD") ++count;
  });
  return count;
}

inline QuickStart swordDuel(const char* mode, int aiLevel = -1) {
  QuickStart start = quickStart(mode);
  start.aiLevel = aiLevel;
  start.weaponBlue = 1;
  start.weaponRed = 1;
  return start;
}

}  // namespace qv::test

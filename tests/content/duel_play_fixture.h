// A duel reached the way a player reaches it (splash, menu with a quick start, the fade, the fight).
// Play tests drive the sticks by setting their output.
#pragma once

#include <string>

#include "content/duel_probes.h"
#include "content/scenes.h"
#include "core/game_manager.h"
#include "core/health_bar.h"
#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/object.h"
#include "engine/random.h"
#include "fighter/ai_opponent.h"
#include "fighter/fighter_probes.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"

namespace qv::test {

struct DuelPlay {
  Engine engine;
  uint64_t fightStart = 0;

  explicit DuelPlay(QuickStart start, uint64_t seed = 1, int blueAi = 0) {
    Engine::resetStatics();
    gameRandom().reseed(seed);
    engine.addScene(kSplashScene, buildSplashScene);
    engine.addScene(kMenuScene, buildMenuScene);
    engine.addScene(kDuelScene, duelScene());
    setQuickStart(start);
    setBlueAiLevel(blueAi);
    engine.loadScene(kMenuScene);
    engine.runFrame(0);
    while (engine.activeSceneName() != kDuelScene && engine.stepCount() < 200) engine.step();
    fightStart = engine.stepCount();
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
  // The sword entry of the trace for a fighter, or null.
  nlohmann::ordered_json sword(const char* fighter) const {
    for (auto& s : probe("sword"))
      if (s["name"] == fighter) return s;
    return nullptr;
  }
};

inline QuickStart swordDuel(const char* mode, int aiLevel = -1) {
  QuickStart start;
  start.start = mode;
  start.aiLevel = aiLevel;
  start.weaponBlue = 1;
  start.weaponRed = 1;
  start.map = 0;  // the plain field
  return start;
}

}  // namespace qv::test

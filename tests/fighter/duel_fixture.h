// A fight reached the way a player reaches it: the menu's game manager takes a quick start and the
// fight scene loads after the fade. Play tests drive the sticks by setting their output.
#pragma once

#include <string>

#include "content/scenes.h"
#include "content/tuning.h"
#include "core/game_manager.h"
#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/screen.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"

namespace qv::test {

struct Duel {
  Engine engine;

  explicit Duel(const std::string& mode = "two-players", FighterTuning fighter = {}, WorldTuning world = {}) {
    Engine::resetStatics();
    gameRandom().reseed(1);
    engine.addScene(kSplashScene, buildSplashScene);
    engine.addScene(kMenuScene, buildMenuScene);
    engine.addScene(kDuelScene, duelScene(fighter, world));
    QuickStart start;
    start.start = mode;
    start.map = 0;  // the plain field
    setQuickStart(start);
    engine.loadScene(kMenuScene);
    engine.runFrame(0);
    while (engine.activeSceneName() != kDuelScene && engine.stepCount() < 200) engine.step();
    fightStart = engine.stepCount();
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

  uint64_t fightStart = 0;
};

}  // namespace qv::test

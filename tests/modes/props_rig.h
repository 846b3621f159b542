// A bare scene with gravity for one prop at a time.
#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"

namespace qv::test {

struct PropScene {
  Engine engine;
  explicit PropScene(const std::function<void(Engine&)>& build) {
    // Statics outlive an Engine, so they are reset at both ends of a scene's life; the fixed seed
    // makes the draws repeat from run to run.
    Engine::resetStatics();
    gameRandom().reseed(3);
    // build is captured by copy, since the caller's function may be gone while the engine still
    // holds this lambda.
    engine.addScene("duel", [build](Engine& e) {
      e.physics().setGravity({0, -20});
      build(e);
    });
    engine.loadScene(0);
    engine.runFrame(0);
  }
  ~PropScene() { Engine::resetStatics(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  // The name must exist, as front() on an empty list is undefined. Inactive objects are found too.
  GameObject& object(const char* name) { return *engine.findAll(name).front(); }
};

}  // namespace qv::test

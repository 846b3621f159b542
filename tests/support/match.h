// A one-scene engine with a game manager, the base of the rigs that build their own objects: the
// builder sets the choices and adds the objects under test; the constructor runs the first frame.
#pragma once

#include <functional>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace qv::test {

struct Match {
  Engine engine;
  GameManager* gm = nullptr;

  explicit Match(std::function<void(Engine&, GameManager&)> build, const char* scene = "duel") {
    Engine::resetStatics();
    engine.addScene(scene, [this, build](Engine& e) {
      gm = &e.create("GameManager").add<GameManager>();
      build(e, *gm);
    });
    engine.loadScene(0);
    engine.runFrame(0);  // builds the scene
  }
  ~Match() { Engine::resetStatics(); }

  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  GameObject& object(const char* name) {
    auto all = engine.findAll(name);
    if (all.empty()) throw std::runtime_error(std::string("no object ") + name);
    return *all.front();
  }
};

}  // namespace qv::test

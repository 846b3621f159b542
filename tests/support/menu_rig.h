// The real menu scene for the menu's tests: taps reach it as a player's would, through the touch
// dispatch at the object's place on the screen (world buttons) or a click (canvas buttons). Outside
// pages are recorded instead of opened, and the network is whatever the test says.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "menu/small_screens.h"
#include "menu/touch_dispatch.h"

namespace qv::test {

struct MenuRig {
  static inline bool online = true;
  static inline std::vector<std::string> opened;

  Engine engine;

  // `stored` fills the settings before the menu first loads, as an earlier run would have.
  explicit MenuRig(bool privacyAccepted = true, std::function<void(Settings&)> stored = {}, int width = 1920,
                   int height = 1080) {
    Engine::resetStatics();
    Screen::setSize(width, height);
    online = true;
    opened.clear();
    menuPlatform() = {[] { return online; }, [](std::string_view url) {
                        opened.emplace_back(url);
                        return true;
                      }};
    if (privacyAccepted) engine.settings().setInt("ppAccept", 1);
    if (stored) stored(engine.settings());
    engine.addScene(kSplashScene, buildSplashScene);
    engine.addScene(kMenuScene, buildMenuScene);
    engine.addScene(kDuelScene, duelScene());
    engine.loadScene(kMenuScene);
    engine.runFrame(0);
    steps(2);
  }
  ~MenuRig() { Engine::resetStatics(); }

  GameManager& gm() { return *GameManager::instance; }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(0.02);  // one step and one frame each
  }
  // The first object of that name, active or not.
  GameObject& object(const std::string& name) {
    auto all = engine.findAll(name);
    if (all.empty()) throw std::runtime_error("no object " + name);
    return *all.front();
  }
  GameObject* shownObject(const std::string& name) {
    for (GameObject* o : engine.findAll(name))
      if (o->activeInHierarchy()) return o;
    return nullptr;
  }
  // A tap on the shown object of that name; false when none is shown.
  bool tap(const std::string& name) {
    GameObject* target = shownObject(name);
    if (!target) return false;
    if (auto* button = target->get<Button>(); button && target->get<RectTransform>()) {
      button->click();
    } else {
      Vec3 at = Camera::main(engine)->worldToScreen(target->position());
      checkTouch(gm(), {at.x, at.y, 0});
    }
    steps(1);
    return true;
  }
  // Runs until the named scene is up (or `most` steps pass).
  bool runUntilScene(const char* scene, int most = 120) {
    for (int i = 0; i < most && engine.activeSceneName() != scene; ++i) steps(1);
    return engine.activeSceneName() == scene;
  }
};

}  // namespace qv::test

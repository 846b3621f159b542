/*
 * Drives a fresh game to each menu screen in a table, mostly by tapping objects by name, and saves
 * a picture of it. runMenuGallery() goes through the table once per size; take() builds an engine,
 * loads the menu, opens the screen, lets it settle and draws one frame offscreen. Shots share
 * process-wide state, so the engine's statics are reset before each one, and the menu platform's
 * hooks are put back when all are done.
 */
#include "app/gallery_menu.h"

#include "app/exit_codes.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "content/scenes.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/platform/output_file.h"
#include "engine/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/screen.h"
#include "engine/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "menu/menu_focus.h"
#include "menu/small_screens.h"
#include "menu/touch_dispatch.h"

namespace qv {

namespace {

// With privacyShown false, take() stores the acceptance before the menu loads. settleSteps counts
// frames of 0.02 s between opening the screen and drawing it, so the default 30 is 0.6 s.
struct Shot {
  const char* name;
  bool privacyShown;
  std::function<void(Engine&)> open;  // from the title, as a player would go
  int settleSteps = 30;
};

// A tap on the first shown object of that name: a canvas button's click or a touch on the world one.
void tap(Engine& engine, const char* name) {
  // Objects may share a name, so inactive ones are passed over and the first active one takes the
  // tap.
  for (GameObject* o : engine.findAll(name)) {
    if (!o->activeInHierarchy()) continue;
    if (auto* button = o->get<Button>(); button && o->get<RectTransform>()) {
      button->click();
    } else if (GameManager::instance) {
      touchObject(*GameManager::instance, *o);
    }
    // These frames let the tap take effect before the next name in a list is looked up.
    for (int i = 0; i < 3; ++i) engine.runFrame(0.02);
    return;
  }
  logWarning(std::string("gallery: no '") + name + "' on the screen");
}

// The taps that lead from the title to a screen.
std::function<void(Engine&)> taps(std::vector<const char*> names) {
  // The names are captured by copy because the returned function outlives this call's argument.
  return [names](Engine& engine) {
    for (const char* name : names) tap(engine, name);
  };
}

std::function<void(Engine&)> online(bool reachable, std::vector<const char*> names) {
  return [reachable, names](Engine& engine) {
    // The answer is set before the taps, which run frames that may ask for it. Neither lambda
    // captures anything, so both convert to one function pointer type and the conditional
    // compiles.
    menuPlatform().networkReachable = reachable ? [] { return true; } : [] { return false; };
    taps(names)(engine);
  };
}

const std::vector<Shot>& shots() {
  // A row's name goes into its file name, so two rows with the same name would overwrite each
  // other's picture. The last two rows make the same taps and differ only in the wait: 120 frames
  // (2.4 s) against 320 (6.4 s).
  static const std::vector<Shot> all = {
      {"privacy", true, taps({})},
      {"title", false, taps({})},
      {"vs-cpu", false, taps({"Player1"})},
      {"two-players", false, taps({"Player2", "AddPlayer"})},
      {"survival", false, taps({"Fight"})},
      {"online", false, online(true, {"OnlineMode"})},
      {"blue-side", false, taps({"PLAY"})},
      {"items-weapons", false, taps({"Player1", "CUSTOMISE"})},
      {"items-colours", false, taps({"Player1", "CUSTOMISE", "COLOURS"})},
      {"items-accessories", false, taps({"Player1", "CUSTOMISE", "ACCESSORIES"})},
      {"levels", false, taps({"CAMPAIGN"})},
      {"quit-guard", false, [](Engine&) { openQuitGuard(*GameManager::instance); }},
      {"focus", false,
       [](Engine& e) {
         taps({"Player1"})(e);
         // The lookup comes after the tap, so it searches the screen that the tap opened.
         focusMenuObject(*GameManager::instance, e.find("AiLevel"));
       }},
      {"toast", false, online(false, {"OnlineMode"}), 5},
      {"online-overlay", false, online(true, {"OnlineMode", "Go"}), 120},
      {"online-reveal", false, online(true, {"OnlineMode", "Go"}), 320},
  };
  return all;
}

bool take(const Shot& shot, PixelSize size, const std::string& path) {
  Engine::resetStatics();
  Screen::setSize(size.width, size.height);
  auto renderer = createOffscreenRenderer(size);
  if (!renderer) return false;
  Engine engine;
  engine.input().setScreenSize(static_cast<float>(size.width), static_cast<float>(size.height));
  // Settings in memory give each shot the same blank start and keep the player's stored values out
  // of it.
  engine.setSettings(Settings::inMemory());
  if (!shot.privacyShown) engine.settings().setInt("ppAccept", 1);
  addGameScenes(engine);
  SceneRenderer scene(engine);
  engine.loadScene(kMenuScene);
  engine.runFrame(0);
  for (int i = 0; i < 3; ++i) engine.runFrame(0.02);
  shot.open(engine);
  for (int i = 0; i < shot.settleSteps; ++i) engine.runFrame(0.02);
  DrawList list;
  list.setTextCache(renderer->textCache());
  scene.render(list);
  renderer->beginFrame(scene.clearColor());
  renderer->submit(list);
  std::string error;
  bool saved = renderer->saveScreenshot(path, &error);
  if (!saved) std::fprintf(stderr, "quorvane: error: --gallery: %s\n", error.c_str());
  Engine::resetStatics();
  return saved;
}

}  // namespace

int runMenuGallery(const std::string& file, int width, int height) {
  std::string base = file;
  // "menu.png" and "menu" both give the base "menu"; a file called just ".png" is kept whole,
  // since cutting it would leave an empty base.
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0) base.resize(base.size() - 4);
  // This path lies in the same folder as the pictures, so a folder that cannot be written to is
  // reported before any shot is played.
  if (std::optional<std::string> problem = unwritablePath(base + ".png")) {
    std::fprintf(stderr, "quorvane: error: --gallery: %s\n", problem->c_str());
    return exit_code::kOutputFailed;
  }
  // The copy holds the hooks as they were; until it is put back, a tap that asks for a web page
  // gets a plain success and no browser opens.
  MenuPlatform saved = menuPlatform();
  menuPlatform().openWebPage = [](std::string_view) { return true; };
  int failures = 0;
  std::vector<PixelSize> sizes{{1920, 1080}, {1280, 960}};
  if (!(PixelSize{width, height} == sizes[0]) && !(PixelSize{width, height} == sizes[1])) sizes.push_back({width, height});
  for (PixelSize size : sizes) {
    for (const Shot& shot : shots()) {
      // The online shots replace this hook, so it is restored before each shot to keep one row
      // from affecting the next.
      menuPlatform().networkReachable = saved.networkReachable;
      std::string path = base + "-" + shot.name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
      if (take(shot, size, path))
        std::printf("%s\n", path.c_str());
      else
        ++failures;
    }
  }
  menuPlatform() = saved;
  // A failed shot does not stop the others, but a single one is enough to change the exit code.
  return failures == 0 ? exit_code::kOk : exit_code::kOutputFailed;
}

}  // namespace qv

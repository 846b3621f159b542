// The way into a duel from the menu: choose one player, raise the computer's level, turn life bars
// on, go; the fight loads with those choices.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "core/game_manager.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/camera.h"
#include "engine/settings.h"
#include "menu/touch_dispatch.h"

namespace qv {
namespace {

// An engine opened at the menu, with the splash and duel scenes registered beside it. Statics are
// reset before the scenes are built and again at the end, so static state from one run does not
// leak into the next.
struct MenuRun {
  Engine engine;
  MenuRun() {
    Engine::resetStatics();
    engine.addScene(kSplashScene, buildSplashScene);
    engine.settings().setInt("ppAccept", 1);
    engine.addScene(kMenuScene, buildMenuScene);
    engine.addScene(kDuelScene, duelScene());
    engine.loadScene(kMenuScene);
    engine.runFrame(0);
    engine.runFrame(engine.fixedDeltaTime());
  }
  ~MenuRun() { Engine::resetStatics(); }

  // Turns the object's world position into a screen point through the main camera, hands it to
  // checkTouch, and runs one frame so the result can be read. A missing object ends this call
  // alone: ASSERT_NE returns from the helper, not from the test.
  void tap(const char* name) {
    GameObject* target = engine.find(name);
    ASSERT_NE(target, nullptr) << name << " is not on screen";
    Vec3 at = Camera::main(engine)->worldToScreen(target->position());
    checkTouch(*GameManager::instance, {at.x, at.y, 0});
    engine.runFrame(engine.fixedDeltaTime());
  }
};

TEST(DuelMenu, OnePlayerLevelNineWithLifeBarsReachesTheFight) {
  MenuRun menu;
  EXPECT_EQ(menu.engine.find("AiLevel"), nullptr) << "the choices wait for a mode";
  menu.tap("Player1");
  for (int i = 0; i < 8; ++i) menu.tap("AiLevel");  // from Beginner
  EXPECT_EQ(textOf(*menu.engine.find("AiLevel_text")), "Legend");
  menu.tap("Coeur1");
  EXPECT_TRUE(menu.engine.find("Vie On"));
  EXPECT_FALSE(menu.engine.find("Vie Off"));
  menu.tap("Go");
  // Waits at most 60 frames of 0.02 s, or 1.2 s of game time, for the scene to change.
  for (int i = 0; i < 60 && menu.engine.activeSceneName() != kDuelScene; ++i) menu.engine.runFrame(0.02);
  ASSERT_EQ(menu.engine.activeSceneName(), kDuelScene);
  GameManager& gm = *GameManager::instance;
  EXPECT_EQ(gm.rules().humanPlayers(), 1);
  EXPECT_EQ(gm.AiLevel, 9);
  EXPECT_TRUE(gm.HealthBar);
  menu.engine.runFrame(0.02);
  EXPECT_TRUE(menu.engine.find("BarreGauche")) << "life bars are up in the fight";
}

}  // namespace
}  // namespace qv

/*
 * Follows a launch from the splash scene to the menu and checks the settings written on the way.
 * The scenes are the game's own, loaded by index in the order they were added, and time advances
 * in fixed steps: 100 of them make the splash's two seconds.
 */
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "core/game_manager.h"
#include "core/main_menu_script.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/settings.h"

namespace qv {
namespace {

struct Launch {
  Engine engine;
  Launch() {
    Engine::resetStatics();
    engine.addScene(kSplashScene, buildSplashScene);
    engine.addScene(kMenuScene, buildMenuScene);
    // Index 0 is the splash because it was added first.
    engine.loadScene(0);
    engine.runFrame(0);
  }
  ~Launch() { Engine::resetStatics(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
};

TEST(StartUp, TheSplashGoesToTheMenuAfterTwoSecondsAndMarksTheFirstLaunch) {
  Launch l;
  Settings& stored = l.engine.settings();
  EXPECT_EQ(stored.getInt("SplashEvent"), 1);
  // The 99th step must still be in the splash and the 100th must leave it, which pins the delay to
  // the exact step.
  l.steps(99);
  EXPECT_EQ(l.engine.activeSceneName(), kSplashScene);
  l.steps(1);
  EXPECT_EQ(l.engine.activeSceneName(), kMenuScene);
  EXPECT_EQ(stored.getInt("FirstTime"), 1);
  EXPECT_EQ(stored.getInt("LevelUnlock1"), 1);
  EXPECT_EQ(stored.getInt("MainMenuEvent"), 1);
  EXPECT_EQ(l.engine.targetFrameRate(), 30);
}

TEST(StartUp, ALaterLaunchLeavesTheFirstLevelAsThePlayerLeftIt) {
  Engine::resetStatics();
  Engine engine;
  // Marks the first launch as already done, so the menu must not unlock level 1 again over the
  // stored 0.
  engine.settings().setInt("FirstTime", 1);
  engine.settings().setInt("LevelUnlock1", 0);
  // The menu is the only scene here, so index 0 skips the splash.
  engine.addScene(kMenuScene, buildMenuScene);
  engine.loadScene(0);
  engine.runFrame(0);
  EXPECT_EQ(engine.settings().getInt("LevelUnlock1"), 0);
  Engine::resetStatics();
}

TEST(StartUp, TheMenuFindsItsGameManager) {
  Launch l;
  l.steps(100);
  // Gives the freshly loaded menu a frame to find its GameManager before the link is checked.
  l.engine.runFrame(0);
  auto* menu = l.engine.findBehaviour<MainMenuScript>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->gmScript.get(), GameManager::instance.get());
  ASSERT_NE(GameManager::instance.get(), nullptr);
  EXPECT_TRUE(GameManager::instance->object().persistent());
}

}  // namespace
}  // namespace qv

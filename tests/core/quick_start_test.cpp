/*
 * Checks that choices handed over before the game opens reach the menu's GameManager and start the
 * right fight. Each test fills a QuickStart, passes it to setQuickStart and only then opens a
 * small menu scene, because the choices are taken up while that scene starts. A
 * TransitionTimerFight of 40 shows that a fight is on its way; 0 means the game stayed in the
 * menu.
 */
#include <gtest/gtest.h>

#include "../engine/test_support.h"
#include "core/game_manager.h"
#include "core/loadout.h"
#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace qv {
namespace {

// A menu scene reduced to its GameManager, the one object these tests need.
struct Menu {
  Engine engine;
  Menu() {
    engine.addScene("Menu", [](Engine& e) { e.create("GameManager").add<GameManager>(); });
  }
  GameManager& open() {
    engine.loadScene("Menu");
    // A frame of zero length lets the new scene start before the instance is read.
    engine.runFrame(0);
    return *GameManager::instance;
  }
};

// Clears the engine's statics before and after each test, so that no pending choice or GameManager
// instance carries over to the next one.
class QuickStartTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::resetStatics(); }
  void TearDown() override { Engine::resetStatics(); }
};

TEST_F(QuickStartTest, TheMenusGameManagerTakesTheChoicesAndStartsTheFight) {
  QuickStart q;
  q.start = "duel";
  q.aiLevel = 7;
  q.weaponBlue = 32;  // an extra: picked by number like any other
  q.weaponRed = 0;
  q.map = 5;
  q.lifeBars = 1;
  q.leftHanded = 0;
  ASSERT_TRUE(setQuickStart(q));
  Menu menu;
  GameManager& gm = menu.open();
  EXPECT_EQ(gm.mode(), Mode::Duel);
  EXPECT_EQ(gm.AiLevel, 7);
  EXPECT_EQ(gm.weaponB, 32);
  EXPECT_EQ(GameManager::weaponBcount, 32);
  EXPECT_EQ(gm.weaponR, 0);
  EXPECT_EQ(gm.map, 5);
  EXPECT_TRUE(gm.HealthBar);
  EXPECT_FALSE(gm.LeftUser);
  EXPECT_EQ(gm.TransitionTimerFight, 40);
  EXPECT_FALSE(quickStartPending()) << "taken once, so coming back to the menu stays in the menu";
}

// With only the mode given, the GameManager's own map, hand and life bar settings must survive.
TEST_F(QuickStartTest, ChoicesNotGivenKeepTheMenusDefaults) {
  QuickStart q;
  q.start = "two-players";
  ASSERT_TRUE(setQuickStart(q));
  Menu menu;
  GameManager& gm = menu.open();
  EXPECT_EQ(gm.mode(), Mode::TwoPlayerDuel);
  EXPECT_EQ(gm.player2Te, "Player 2");
  EXPECT_EQ(gm.map, 21);
  EXPECT_TRUE(gm.LeftUser);
  EXPECT_FALSE(gm.HealthBar);
  EXPECT_EQ(gm.TransitionTimerFight, 40);
}

TEST_F(QuickStartTest, BadValuesAreNamedAndLeftOut) {
  test::LogCapture log;
  QuickStart q;
  q.start = "duel";
  q.aiLevel = 12;
  // One past the last weapon number, which is 35 in the message checked below.
  q.weaponRed = kAllWeaponCount + 1;
  q.map = 4;
  // False reports that something was rejected, yet the valid mode and map stay pending and are
  // applied when the menu opens.
  EXPECT_FALSE(setQuickStart(q));
  EXPECT_TRUE(log.contains("AI level 12"));
  EXPECT_TRUE(log.contains("Red weapon 35"));
  Menu menu;
  GameManager& gm = menu.open();
  EXPECT_EQ(gm.AiLevel, 0);
  EXPECT_EQ(gm.weaponR, GameManager::kDefaultWeapon);
  EXPECT_EQ(gm.map, 4) << "the good choices still apply";
}

TEST_F(QuickStartTest, EachModeNameStartsItsMode) {
  struct Case {
    const char* start;
    Mode mode;
  };
  for (Case c : {Case{"duel", Mode::Duel}, Case{"two-players", Mode::TwoPlayerDuel},
                 Case{"survival", Mode::TerrainSurvival}, Case{"two-player-survival", Mode::TwoPlayerTerrainSurvival},
                 Case{"campaign", Mode::Campaign}, Case{"coop", Mode::CoopCampaign},
                 Case{"kills", Mode::KillCountSurvival}, Case{"online", Mode::OnlineDuel}}) {
    // SetUp runs once for the whole test, so each mode has to clear the previous one's state
    // itself.
    Engine::resetStatics();
    QuickStart q;
    q.start = c.start;
    ASSERT_TRUE(setQuickStart(q)) << c.start;
    Menu menu;
    GameManager& gm = menu.open();
    EXPECT_EQ(gm.mode(), c.mode) << c.start;
    EXPECT_EQ(gm.TransitionTimerFight, 40) << c.start;
  }
}

TEST_F(QuickStartTest, AnUnknownModeStartsAtTheMenu) {
  test::LogCapture log;
  QuickStart q;
  q.start = "arcade";
  EXPECT_FALSE(setQuickStart(q));
  // Without a valid mode nothing is kept for the menu to take up.
  EXPECT_FALSE(quickStartPending());
  EXPECT_TRUE(log.contains("unknown mode 'arcade'"));
  Menu menu;
  EXPECT_EQ(menu.open().TransitionTimerFight, 0);
}

}  // namespace
}  // namespace qv

/*
 * Calls the functions behind the menu's buttons directly on a game manager and checks the fields,
 * panels and colours they change. A MenuRig supplies a running menu for each test, and for each
 * case of the mode table, so no choice carries over. Only the last test taps its way into a real
 * duel, because it needs the fight's life bars.
 */
#include <gtest/gtest.h>

#include <set>

#include "../support/menu_rig.h"
#include "core/life_bar.h"
#include "engine/random.h"
#include "menu/fighter_colours.h"
#include "menu/menu_buttons.h"
#include "menu/menu_panels.h"
#include "menu/small_screens.h"

namespace qv {
namespace {

using test::MenuRig;

TEST(MenuButtons, ColourChoicesWrapAndKeepTheColourPastTheTable) {
  MenuRig menu;
  GameManager& gm = menu.gm();
  // A negative index wraps to 14, magenta. An index too high behaves differently: 20 is stored as
  // it is, while the colour stays the maroon set by index 3.
  clrChange(gm, -3);
  EXPECT_EQ(gm.player1Skin, 14);
  EXPECT_EQ(gm.skinColor, (Color{1, 0, 1, 1}));
  clrChange(gm, 3);
  EXPECT_EQ(GameManager::colrofPlayer, (Color{0.4f, 0, 0, 1}));
  clrChange(gm, 20);
  EXPECT_EQ(gm.player1Skin, 20);
  EXPECT_EQ(gm.skinColor, (Color{0.4f, 0, 0, 1})) << "an index past the table keeps the colour";
  forsetclr(gm);
  EXPECT_EQ(gm.skinColor, (Color{1, 1, 1, 1}));
  EXPECT_EQ(gm.player1Skin, 20) << "white without touching the index";
}

TEST(MenuButtons, RandomRedColourIsNeverMagentaNorThePlayersOwn) {
  MenuRig menu;
  GameManager& gm = menu.gm();
  gameRandom().reseed(7);
  // Red is drawn from 0 to 13 without Blue's own index. Blue on 14 is already outside that range
  // and takes nothing away, hence 14 possible colours there and 13 for the others.
  for (int blue : {0, 6, 13, 14}) {
    clrChange(gm, blue);
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
      randomColr(gm);
      drawn.insert(gm.player2Skin);
      // Has to stop the test before the table is indexed with the drawn number below.
      ASSERT_LT(gm.player2Skin, 14);
      ASSERT_NE(gm.player2Skin, blue);
      ASSERT_EQ(GameManager::colrofEnemy, kFighterColours[static_cast<size_t>(gm.player2Skin)]);
    }
    EXPECT_EQ(drawn.size(), blue == 14 ? 14u : 13u) << "every other colour can come, Blue " << blue;
  }
}

TEST(MenuButtons, TitleEntriesSetTheirModes) {
  struct Case {
    // A plain function pointer is enough, since lambdas without captures convert to it. That lets
    // multiplayerfun, which takes a flag as well, share the table with the one-argument buttons.
    void (*press)(GameManager&);
    Mode mode;
    const char* caption;
  };
  const Case cases[] = {
      {[](GameManager& gm) { multiplayerfun(gm, true); }, Mode::Campaign, "bEGINNER"},
      {[](GameManager& gm) { multiplayerfun(gm, false); }, Mode::CoopCampaign, "Player 2"},
      {suvivalbtn, Mode::KillCountSurvival, "bEGINNER"},
      {playbtn, Mode::Duel, "bEGINNER"},
  };
  for (const Case& c : cases) {
    MenuRig menu;
    GameManager& gm = menu.gm();
    gm.setMode(Mode::TwoPlayerTerrainSurvival);  // whatever came before goes
    c.press(gm);
    EXPECT_EQ(gm.mode(), c.mode);
    EXPECT_EQ(gm.player2Te, c.caption);
  }
}

TEST(MenuButtons, QuickPlayOpensTheBlueSideAloneAndNextClosesEverything) {
  MenuRig menu;
  playbtn(menu.gm());
  for (const char* panel : kMenuPanels) EXPECT_EQ(panelShown(menu.engine, panel), std::string(panel) == "Player Gauche") << panel;
  EXPECT_TRUE(menu.gm().CharCustomize);
  // Follows on from playbtn, which left a panel open; on a closed menu the loop below would prove
  // nothing.
  nextbtn(menu.gm());
  for (const char* panel : kMenuPanels) EXPECT_FALSE(panelShown(menu.engine, panel)) << panel;
}

TEST(MenuButtons, GoButtonSkipsTheLockTestAndWaitsForTransitions) {
  MenuRig menu;
  GameManager& gm = menu.gm();
  // Any time left on the home transition refuses the press. At 0 the same call goes through and
  // starts the fight transition at 40.
  gm.TransitionTimerHome = 3;
  EXPECT_FALSE(gobtn(gm));
  gm.TransitionTimerHome = 0;
  gm.map = 22;
  EXPECT_TRUE(gobtn(gm));
  EXPECT_EQ(gm.TransitionTimerFight, 40);
  EXPECT_TRUE(gm.HealthBar);
}

TEST(MenuButtons, VolumeButtonMutesAndShowsTheCross) {
  MenuRig menu;
  GameManager& gm = menu.gm();
  volumeonoff(gm);
  EXPECT_EQ(gm.Volume, 0);
  EXPECT_TRUE(gm.SoundStop->activeSelf());
  // The second press goes to VolumeMax, not to a remembered earlier volume.
  volumeonoff(gm);
  EXPECT_EQ(gm.Volume, gm.VolumeMax);
  EXPECT_FALSE(gm.SoundStop->activeSelf());
}

TEST(MenuButtons, HomeButtonMarksTheScreenEvenWhileATransitionRuns) {
  MenuRig menu;
  GameManager& gm = menu.gm();
  // The running fight transition keeps the home one from starting, so its timer stays at 0, yet
  // the reset mark must still be set.
  gm.TransitionTimerFight = 10;
  gm.ResetMenuScreen = false;
  homebtnfun(gm);
  EXPECT_TRUE(gm.ResetMenuScreen);
  EXPECT_EQ(gm.TransitionTimerHome, 0);
}

TEST(MenuButtons, RewardedVideoInAFightReachesTheLifeBars) {
  MenuRig menu;
  menu.tap("Player1");
  menu.tap("Go");
  ASSERT_TRUE(menu.runUntilScene("duel"));
  // Lets the duel run a little before the reward is sent. The search below passes true to include
  // inactive bars, and the list must not be empty or the loop would check nothing.
  menu.steps(2);
  VideoWatches(menu.gm());
  auto bars = menu.engine.findBehaviours<LifeBar>(true);
  ASSERT_FALSE(bars.empty());
  for (LifeBar* bar : bars) EXPECT_TRUE(bar->RewardDisplay);
}

}  // namespace
}  // namespace qv

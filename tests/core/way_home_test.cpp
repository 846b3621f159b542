// Every HOME of a fight takes the same way back: the menu's title comes up clean, without the fight's
// "<" and with no selection screen open.
#include <gtest/gtest.h>

#include "../support/duel_scene.h"
#include "../support/menu_rig.h"
#include "match/end_panels.h"
#include "core/fight_pause.h"
#include "core/life_bar.h"
#include "menu/menu_panels.h"

namespace qv {
namespace {

using test::MenuRig;

TEST(WayHome, EveryHomeOfAFightShowsACleanTitle) {
  struct Case {
    const char* entry;  // the title's mode button
    const char* loser;  // whose life runs out, or null for the pause panel
    void (*home)(Engine&);
  };
  auto loseHome = [](Engine& e) { e.findAll("LosePanel").front()->get<LosePanelScript>()->home(); };
  auto winHome = [](Engine& e) { e.findAll("WinPanel").front()->get<DuelWinPanel>()->home(); };
  auto pauseHome = [](Engine& e) {
    FightPause* pause = e.findBehaviour<FightPause>();
    pause->pause();
    pause->home();
  };
  const Case cases[] = {
      {"Player1", "Perso", loseHome}, {"Player1", "Perso 2", winHome}, {"Player2", "Perso", loseHome},
      {"Fight", "Perso", loseHome},   {"Player1", nullptr, pauseHome},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + (c.loser ? std::string(" loser ") + c.loser : " pause"));
    MenuRig menu;
    ASSERT_TRUE(menu.tap(c.entry));
    if (!menu.gm().HealthBar) menu.tap("Coeur1");
    ASSERT_TRUE(menu.tap("Go"));
    ASSERT_TRUE(menu.runUntilScene("duel"));
    menu.steps(120);
    if (c.loser) {
      lifeBarOf(menu.engine, c.loser)->Hp = 0;
      menu.steps(3);
    }
    c.home(menu.engine);
    ASSERT_TRUE(menu.runUntilScene("Menu", 10));
    menu.steps(2);
    GameManager& gm = menu.gm();
    EXPECT_FALSE(gm.home && gm.home->activeInHierarchy()) << "the fight's \"<\" stays behind";
    EXPECT_FALSE(gm.CharCustomize);
    EXPECT_TRUE(panelShown(menu.engine, "Titre"));
    EXPECT_FALSE(panelShown(menu.engine, "MapSelection"));
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// "<" in a fight asks first (a second tap leaves) instead of leaving at once, and the
// campaign row's fights have it too.
TEST(WayHome, TheFightsBackButtonAsksBeforeLeaving) {
  for (const char* entry : {"Player1", "KILLS"}) {
    SCOPED_TRACE(entry);
    test::MenuRig menu;
    ASSERT_TRUE(menu.tap(entry));
    if (menu.engine.activeSceneName() == "Menu" && menu.shownObject("Go")) menu.tap("Go");
    ASSERT_TRUE(menu.runUntilScene("duel"));
    menu.steps(60);
    ASSERT_TRUE(menu.tap("HomeButton")) << "the fight has its \"<\"";
    menu.steps(5);
    EXPECT_EQ(menu.engine.activeSceneName(), "duel") << "one tap does not leave";
    EXPECT_TRUE(menu.gm().totaster->activeSelf()) << "it says how to leave";
    ASSERT_TRUE(menu.tap("HomeButton"));
    EXPECT_TRUE(menu.runUntilScene("Menu", 10)) << "a second tap leaves";
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A fight started from the command line has its "<" as one entered from the title does.
TEST(WayHome, AQuickStartFightHasItsBackButton) {
  for (const char* start : {"duel", "two-players", "survival", "two-player-survival"}) {
    SCOPED_TRACE(start);
    test::DuelPlay fight(test::swordDuel(start, 1));
    GameObject* back = GameManager::instance->home.get();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->activeInHierarchy());
  }
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include "../support/menu_rig.h"
#include "engine/input/device_input.h"
#include "engine/platform/events.h"
#include "core/visual_state.h"
#include "menu/menu_focus.h"
#include "menu/menu_panels.h"
#include "menu/small_screens.h"

namespace qv {
namespace {

using test::MenuRig;

std::string focusName(MenuRig& menu) {
  GameObject* f = menuFocus(menu.gm());
  return f ? f->name() : "";
}

TEST(MenuFocus, ArrowsWalkTheModeButtonsAndEnterTapsThem) {
  MenuRig menu;
  moveMenuFocus(menu.gm(), {0, -1});
  ASSERT_FALSE(focusName(menu).empty()) << "the first move lands somewhere";
  focusMenuObject(menu.gm(), &menu.object("Player1"));
  ASSERT_EQ(focusName(menu), "Player1");
  moveMenuFocus(menu.gm(), {1, 0});
  EXPECT_EQ(focusName(menu), "Player2");
  moveMenuFocus(menu.gm(), {0, -1});
  EXPECT_EQ(focusName(menu), "Fight");
  moveMenuFocus(menu.gm(), {-1, 0});
  EXPECT_EQ(focusName(menu), "OnlineMode");
  moveMenuFocus(menu.gm(), {0, 1});
  EXPECT_EQ(focusName(menu), "Player1");
  activateMenuFocus(menu.gm());
  EXPECT_EQ(menu.gm().mode(), Mode::Duel);
  EXPECT_TRUE(panelShown(menu.engine, "MapSelection"));
  EXPECT_TRUE(menu.object("Focus Ring").activeSelf() || menuFocus(menu.gm()) == nullptr);
}

TEST(MenuFocus, CanvasButtonsTakeTheFocusWhileTheirCanvasCovers) {
  MenuRig menu;
  menu.tap("Player1");
  menu.tap("CUSTOMISE");
  moveMenuFocus(menu.gm(), {1, 0});
  GameObject* f = menuFocus(menu.gm());
  ASSERT_NE(f, nullptr);
  bool insideItems = false;
  for (GameObject* p = f; p; p = p->parent()) insideItems = insideItems || p->name() == "ItemCanvas";
  EXPECT_TRUE(insideItems) << f->name() << " is under the item canvas";
}

TEST(MenuFocus, BackClosesOpensAndGoesHome) {
  MenuRig menu;
  menuBack(menu.gm());
  EXPECT_TRUE(quitGuardOpen(menu.gm())) << "the title asks before quitting";
  menuBack(menu.gm());
  EXPECT_FALSE(quitGuardOpen(menu.gm()));
  EXPECT_FALSE(menu.engine.stopRequested());
  openQuitGuard(menu.gm());
  menu.tap("Yes");
  EXPECT_TRUE(menu.engine.stopRequested());

  MenuRig selection;
  selection.tap("Player1");
  selection.tap("CUSTOMISE");
  menuBack(selection.gm());
  EXPECT_FALSE(selection.object("ItemCanvas").activeSelf());
  menuBack(selection.gm());
  EXPECT_EQ(selection.gm().TransitionTimerHome, 2) << "from a selection screen, back goes home";
}

// The first arrow, whatever its way, lands on the mode played last (ringed), or on the first mode
// button on a fresh install: never on a switch that Enter would flip.
TEST(MenuFocus, TheFirstArrowLandsOnTheLastModeWhateverItsWay) {
  for (Vec2 way : {Vec2{0, -1}, Vec2{0, 1}, Vec2{1, 0}, Vec2{-1, 0}}) {
    MenuRig fresh(true, [](Settings& stored) { stored.setInt("menu.mode", static_cast<int>(Mode::Duel)); });
    moveMenuFocus(fresh.gm(), way);
    EXPECT_EQ(focusName(fresh), "Player1") << way.x << ", " << way.y;
    MenuRig online(true, [](Settings& stored) { stored.setInt("menu.mode", static_cast<int>(Mode::OnlineDuel)); });
    moveMenuFocus(online.gm(), way);
    EXPECT_EQ(focusName(online), "OnlineMode") << way.x << ", " << way.y;
    bool leftHanded = online.gm().LeftUser;
    activateMenuFocus(online.gm());
    EXPECT_EQ(online.gm().LeftUser, leftHanded);
  }
}

// Escape closes the campaign's level screen (titled by its mode) instead of asking to quit over it.
TEST(MenuFocus, BackClosesTheLevelScreens) {
  for (const char* entry : {"CAMPAIGN", "CO-OP"}) {
    MenuRig menu;
    ASSERT_TRUE(menu.tap(entry));
    GameObject& levels = menu.object("LevelCanvas");
    ASSERT_TRUE(levels.activeSelf()) << entry;
    EXPECT_EQ(textOf(*levels.findInChildren("Title")), entry);
    menuBack(menu.gm());
    EXPECT_FALSE(levels.activeSelf()) << entry;
    EXPECT_FALSE(quitGuardOpen(menu.gm())) << entry;
  }
}

// The keyboard reaches the menu through the game manager: arrows move the focus, Enter taps it, and
// Escape asks before quitting instead of quitting.
TEST(MenuFocus, KeysMoveTheFocusTapItAndEscapeAsksBeforeQuitting) {
  MenuRig menu;
  auto press = [&](Key key) {
    PlatformEvent e;
    e.type = PlatformEventType::KeyPressed;
    e.key = key;
    menu.engine.devices().handle(e);
    e.type = PlatformEventType::KeyReleased;
    menu.engine.devices().handle(e);
    menu.steps(1);
  };
  focusMenuObject(menu.gm(), &menu.object("Player1"));
  press(Key::Right);
  EXPECT_EQ(focusName(menu), "Player2");
  press(Key::Enter);
  EXPECT_EQ(menu.gm().mode(), Mode::TwoPlayerDuel);
  press(Key::Back);  // the selection screen goes home
  menu.steps(5);
  press(Key::Back);  // the title asks
  EXPECT_TRUE(quitGuardOpen(menu.gm()));
  EXPECT_FALSE(menu.engine.stopRequested());
}

}  // namespace
}  // namespace qv

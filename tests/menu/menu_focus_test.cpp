#include <gtest/gtest.h>

#include "../support/menu_rig.h"
#include "engine/input/device_input.h"
#include "engine/platform/events.h"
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

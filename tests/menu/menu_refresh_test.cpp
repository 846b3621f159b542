/*
 * Calls forfixedUpdate by hand on a small scene and checks which sprites it leaves drawn. Screen
 * creates the named objects and numbered markers, the tests set the choices on the game manager,
 * and ResetMenuScreen tells whether a redraw is still owed.
 */
#include <gtest/gtest.h>

#include "tests/support/match.h"
#include "core/loadout_markers.h"
#include "core/menu_markers.h"
#include "core/visual_state.h"
#include "engine/scene/sprite.h"
#include "menu/menu_refresh.h"

namespace qv {
namespace {

struct Screen {
  test::Match m;
  Screen()
      : m(
            [](Engine& e, GameManager&) {
              // Three of each kind, so that a test can choose one and check that another is
              // hidden.
              for (int n = 0; n <= 2; ++n) {
                GameObject& icon = e.create("Weapon icon " + std::to_string(n));
                icon.add<SpriteRenderer>();
                icon.add<ArmeBleu>().num = n;
                GameObject& hat = e.create("Accessory " + std::to_string(n));
                // Starts grey, which tells an accessory that takes the side's colour from one that
                // keeps its own.
                hat.add<SpriteRenderer>(Shape{}, Vec2{1, 1}, Color{0.5f, 0.5f, 0.5f, 1});
                hat.add<SkinBleu>().num = n;
                GameObject& preview = e.create("Map " + std::to_string(n));
                preview.add<map>().MapNum = n;
              }
              for (const char* sprite : {"Vie On", "Vie Off", "Lefty", "Righty"}) e.create(sprite).add<SpriteRenderer>();
            },
            "Menu") {
    m.steps(1);
  }
  // An object can be hidden by being inactive or by its sprite not being drawn, so both are
  // checked.
  bool drawn(const std::string& name) { return m.object(name.c_str()).activeSelf() && isDrawn(m.object(name.c_str())); }
};

TEST(MenuRefresh, WaitsForTheSelectionScreenAndKeepsTheScreenDirty) {
  Screen s;
  GameManager& gm = *s.m.gm;
  gm.CharCustomize = false;
  gm.ResetMenuScreen = false;
  gm.HealthBar = true;
  // Away from the selection screen the call raises the flag and leaves the sprites as they are, so
  // the redraw stays owed.
  forfixedUpdate(gm);
  EXPECT_TRUE(gm.ResetMenuScreen);
  EXPECT_TRUE(s.drawn("Vie Off"));  // untouched
}

TEST(MenuRefresh, ShowsTheChoicesAndTintsTheHeadbandInTheSideColour) {
  Screen s;
  GameManager& gm = *s.m.gm;
  gm.CharCustomize = true;
  gm.ResetMenuScreen = true;
  gm.setMode(Mode::Duel);
  gm.LeftUser = false;
  gm.HealthBar = true;
  gm.map = 2;
  gm.setWeaponB(1);
  gm.setAccesorieB(1);
  gm.skinColor = {1, 0, 0, 1};
  forfixedUpdate(gm);
  EXPECT_FALSE(gm.ResetMenuScreen);
  EXPECT_TRUE(s.drawn("Righty"));
  EXPECT_FALSE(s.drawn("Lefty"));
  EXPECT_TRUE(s.drawn("Vie On"));
  EXPECT_FALSE(s.drawn("Vie Off"));
  EXPECT_TRUE(s.m.object("Map 2").activeSelf());
  EXPECT_FALSE(s.m.object("Map 0").activeSelf());
  EXPECT_TRUE(isDrawn(s.m.object("Weapon icon 1")));
  EXPECT_FALSE(isDrawn(s.m.object("Weapon icon 0")));
  EXPECT_EQ(tintColor(s.m.object("Accessory 1")), gm.skinColor);

  gm.setAccesorieB(2);
  // The first call cleared the flag, so it has to be raised again for the new accessory to show.
  gm.ResetMenuScreen = true;
  forfixedUpdate(gm);
  EXPECT_TRUE(isDrawn(s.m.object("Accessory 2")));
  EXPECT_EQ(tintColor(s.m.object("Accessory 2")), (Color{0.5f, 0.5f, 0.5f, 1}));  // its own colours
  EXPECT_FALSE(isDrawn(s.m.object("Accessory 1")));
}

}  // namespace
}  // namespace qv

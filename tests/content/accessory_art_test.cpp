/*
 * Draws the accessories by number and checks their sprites and names, then picks one for each side
 * through the menu and checks what the two fighters wear once the duel has loaded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/menu_rig.h"
#include "content/accessory_art.h"
#include "core/loadout_markers.h"
#include "core/visual_state.h"

namespace qv {
namespace {

TEST(AccessoryArt, ThirtyNamedLooksEachWithAShownRoot) {
  Engine engine;
  std::set<std::string> names;
  for (int n = 0; n < kAccessoryCount; ++n) {
    GameObject& look = drawAccessory(engine, nullptr, n, 0.36f);
    EXPECT_TRUE(isDrawn(look)) << n << ": the lock test reads the root's sprite";
    names.insert(accessoryName(n));
  }
  // The set drops repeats, so its size reaches the full count only if no two accessories share a
  // name.
  EXPECT_EQ(names.size(), static_cast<size_t>(kAccessoryCount));
  EXPECT_STREQ(accessoryName(-1), "?");
}

TEST(AccessoryArt, TheChosenAccessoriesAreWornInTheFight) {
  test::MenuRig menu;
  menu.tap("Player2");
  menu.gm().setAccesorieB(5);
  menu.gm().AccesorieR = 12;
  menu.tap("Go");
  ASSERT_TRUE(menu.runUntilScene("duel"));
  menu.steps(2);
  auto worn = [&](auto items, int expected) {
    int shown = 0;
    for (auto* item : items)
      if (item->object().activeInHierarchy()) {
        ++shown;
        EXPECT_EQ(item->num, expected);
      }
    // Without this count the loop would also pass when no item is active at all.
    EXPECT_EQ(shown, 1);
  };
  worn(menu.engine.findBehaviours<SkinBleu>(true), 5);
  worn(menu.engine.findBehaviours<SkinRouge>(true), 12);
}

}  // namespace
}  // namespace qv

/*
 * Works the customise screen as a player would, by tapping and clicking, then reads the result
 * from the cells, the game manager and the stored settings. The ItemScreen fixture walks the menu
 * to the screen, and the tests then address a grid's cells by their place among its children. That
 * place maps to a stored number differently per grid: weapons count from one, colours from zero,
 * and the last accessory cell means none. Reordering the children therefore changes what a press
 * chooses.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../support/menu_rig.h"
#include "core/loadout.h"
#include "menu/item_screen.h"
#include "menu/skin_unlocks.h"
#include "engine/ui/rect_transform.h"

namespace qv {
namespace {

using test::MenuRig;

struct ItemScreen : MenuRig {
  CharacterItemSelScript* screen = nullptr;
  // The base is constructed first, so the stored settings are handed to the rig before the taps
  // open the screen. If the screen is not found the pointer stays null, which the first test
  // checks.
  explicit ItemScreen(std::function<void(Settings&)> stored = {}) : MenuRig(true, std::move(stored)) {
    tap("Player1");
    tap("CUSTOMISE");
    screen = engine.findBehaviour<CharacterItemSelScript>();
  }
  GameObject& grid(const char* name) { return *object("ItemPane").findInChildren(name); }
  // The frame is taken to be the first child of a cell, so anything inserted before it would be
  // read as the highlight instead.
  bool highlighted(GameObject& g, int i) { return g.child(i)->child(0)->activeSelf(); }
  // The step after the click gives the screen a chance to react before the test looks at it. The
  // cell has to carry a Button.
  void press(GameObject& g, int i) {
    g.child(i)->get<Button>()->click();
    steps(1);
  }
};

TEST(ItemScreen, OpensOnTheWeaponsTabAndTabsSwitchPages) {
  ItemScreen s;
  ASSERT_NE(s.screen, nullptr);
  EXPECT_TRUE(s.grid("Weapons").activeSelf());
  EXPECT_FALSE(s.grid("Colours").activeSelf());
  EXPECT_EQ(s.engine.settings().getInt("CharacterItems"), 1);
  for (int i = 0; i < CharacterItemSelScript::kWeaponButtons; ++i) EXPECT_FALSE(s.highlighted(s.grid("Weapons"), i)) << "random weapons: no cell framed, " << i;
  EXPECT_TRUE(s.highlighted(s.grid("Accessories"), 29)) << "no accessory: the last button";
  s.tap("ACCESSORIES");
  EXPECT_TRUE(s.grid("Accessories").activeSelf());
  EXPECT_FALSE(s.grid("Weapons").activeSelf());
  // The markers are indexed by tab: 2 goes with the accessories and 0 with the weapons.
  EXPECT_TRUE(s.screen->onselectesbtns[2]->activeSelf());
  EXPECT_FALSE(s.screen->onselectesbtns[0]->activeSelf());
}

TEST(ItemScreen, GridButtonsChooseByTheirPlaceAndMoveTheHighlight) {
  ItemScreen s;
  GameManager& gm = s.gm();
  GameObject& weapons = s.grid("Weapons");
  ASSERT_EQ(weapons.childCount(), kAllWeaponCount) << "the extras after the loadout";
  s.press(weapons, 0);
  EXPECT_EQ(gm.weaponB, 1);
  // Weapon numbers start at one, so the cell at index 19 stores 20.
  s.press(weapons, 19);
  EXPECT_EQ(gm.weaponB, 20);
  EXPECT_TRUE(s.highlighted(weapons, 19));
  EXPECT_FALSE(s.highlighted(weapons, 0));

  s.tap("COLOURS");
  GameObject& colours = s.grid("Colours");
  // Unlike the weapons, a colour is stored under its own index: cell 3 gives 3.
  s.press(colours, 3);
  EXPECT_EQ(gm.player1Skin, 3);
  EXPECT_EQ(gm.skinColor, (Color{0.4f, 0, 0, 1})) << "the fourth colour is maroon";
  EXPECT_TRUE(s.highlighted(colours, 3));

  s.tap("ACCESSORIES");
  GameObject& accessories = s.grid("Accessories");
  ASSERT_EQ(accessories.childCount(), 30);
  s.press(accessories, 0);
  EXPECT_EQ(gm.AccesorieB, 1);
  // Index 29 would be accessory 30 by the rule of the first cell, but it stores 0 instead.
  s.press(accessories, 29);
  EXPECT_EQ(gm.AccesorieB, 0) << "the last button takes the accessory off";
  EXPECT_TRUE(s.highlighted(accessories, 29));
  EXPECT_FALSE(s.highlighted(accessories, 0));
}

TEST(ItemScreen, LockedItemsWaitForTheirUnlock) {
  ItemScreen s;
  GameObject& weapons = s.grid("Weapons");
  GameObject& shield = *weapons.child(21);  // weapon 22
  // The weapon has to be built, otherwise the cell could be closed for that reason and not for its
  // lock.
  ASSERT_TRUE(weaponBuilt(22));
  auto* lock = shield.findInChildren("Locked")->get<UnlockCharacterItems>();
  ASSERT_TRUE(lock->locked());
  // The name sits where an open item's does (weapon 1's), raised over the LOCKED strip only while locked.
  auto nameOf = [](GameObject& cell) { return cell.findInChildren("Caption")->get<RectTransform>(); };
  RectTransform* openName = nameOf(*weapons.child(0));
  EXPECT_GT(nameOf(shield)->anchoredPosition.y, openName->anchoredPosition.y);
  EXPECT_FALSE(shield.get<Button>()->interactable);
  GameObject& overlay = *shield.findInChildren("Locked");
  // The click alone must not open the item. The lock yields only to the VideoWatches message, sent
  // by hand here in place of a real video.
  overlay.get<Button>()->click();
  EXPECT_TRUE(lock->locked()) << "a rewarded video first";
  overlay.sendMessage("VideoWatches");  // watched to the end
  EXPECT_FALSE(lock->locked());
  // The key ends in the weapon's number. Since it is written to the settings, the item can still
  // be open on a later run, which the next test starts from.
  EXPECT_EQ(s.engine.settings().getInt("Itemsweapon22"), 1);
  EXPECT_TRUE(shield.get<Button>()->interactable);
  EXPECT_FALSE(overlay.findInChildren("Caption")->activeInHierarchy()) << "an open cell no longer says LOCKED";
  EXPECT_EQ(nameOf(shield)->anchoredPosition.y, openName->anchoredPosition.y) << "the open name is back in the middle";
  EXPECT_EQ(nameOf(shield)->sizeDelta.y, openName->sizeDelta.y);
}

// An item opened on an earlier run has its name in the middle of its cell, as every open item has.
TEST(ItemScreen, AnItemOpenedBeforeShowsItsNameCentred) {
  ItemScreen s([](Settings& stored) { stored.setInt("Itemsweapon22", 1); });
  GameObject& weapons = s.grid("Weapons");
  auto nameOf = [](GameObject& cell) { return cell.findInChildren("Caption")->get<RectTransform>(); };
  EXPECT_EQ(nameOf(*weapons.child(21))->anchoredPosition.y, nameOf(*weapons.child(0))->anchoredPosition.y);
  // The locked neighbour is the control: if no name were ever raised, the equality above would
  // hold without proving anything.
  EXPECT_GT(nameOf(*weapons.child(22))->anchoredPosition.y, nameOf(*weapons.child(0))->anchoredPosition.y)
      << "weapon 23 is still locked";
}

// Every loadout weapon can be picked; an extra not built yet is shown but cannot be: a fighter would
// hold nothing.
TEST(ItemScreen, EveryLoadoutWeaponCanBePickedAndAnExtraNotBuiltYetCannot) {
  ItemScreen s;
  for (int number = 1; number <= kAllWeaponCount; ++number) {
    GameObject& button = *s.grid("Weapons").child(number - 1);
    bool soon = button.findInChildren("Coming Soon") != nullptr;
    EXPECT_EQ(soon, !weaponBuilt(number)) << number;
    // The check above would also accept a loadout weapon that is not built, as long as its cell
    // said so. This one rules that out.
    if (!isExtraWeapon(number)) {
      EXPECT_FALSE(soon) << number;
    }
  }
}

TEST(ItemScreen, DoneClosesItAndTheSelectionScreenShowsTheChoice) {
  ItemScreen s;
  // Index 13 is weapon 14. The press has made the choice already, and closing the screen must not
  // lose it.
  s.press(s.grid("Weapons"), 13);
  s.tap("DONE");
  EXPECT_FALSE(s.object("ItemCanvas").activeSelf());
  EXPECT_EQ(s.gm().weaponB, 14);
}

}  // namespace
}  // namespace qv

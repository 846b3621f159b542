/*
 * Checks how accessories are opened: by the bits of the stored skin number, by a high score, by a
 * reward or by a lucky draw, and how a single item's lock reads its own key. Bit n of the number
 * stands for unlock number n, which differs from the item's place in the list.
 */
#include <gtest/gtest.h>

#include "../support/menu_rig.h"
#include "core/loadout_markers.h"
#include "core/visual_state.h"
#include "engine/random.h"
#include "menu/skin_unlocks.h"

namespace qv {
namespace {

using test::MenuRig;

std::vector<SkinRouge*> redItems(Engine& engine) { return engine.findBehaviours<SkinRouge>(true); }

TEST(SkinUnlocks, TheSetOpensExactlyTheItemsOfItsBits) {
  struct Case {
    int stored;
    float highScore;
    std::vector<int> open;  // unlock numbers
  };
  // In the second case 1 + 32 + 67108864 sets bits 0, 5 and 26. The last two show that the score
  // must be above 5: 5.01 adds numbers 13 to 22, exactly 5 adds none.
  const Case cases[] = {
      {1, 0, {0}},
      {1 + (1 << 5) + (1 << 26), 0, {0, 5, 26}},
      {1, 5.01f, {0, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},  // the survivors' grant, in memory only
      {1, 5.0f, {0}},
  };
  for (const Case& c : cases) {
    MenuRig menu(true, [&c](Settings& stored) {
      stored.setInt("skin", c.stored);
      stored.setFloat("HighScore", c.highScore);
    });
    menu.steps(10);
    for (SkinRouge* item : redItems(menu.engine)) {
      bool expected = std::find(c.open.begin(), c.open.end(), item->UnlockNum) != c.open.end();
      EXPECT_EQ(item->Accessible, expected) << "set " << c.stored << " item " << item->num;
    }
    EXPECT_EQ(menu.engine.settings().getInt("skin"), c.stored) << "reading never writes";
  }
}

TEST(SkinUnlocks, RewardOpensTheShownRedItemAndTheLockGoes) {
  MenuRig menu;
  menu.tap("Player2");
  menu.tap("AddPlayer");
  menu.gm().AccesorieR = 8;  // unlock number 5
  menu.gm().ResetMenuScreen = true;
  menu.steps(12);
  ASSERT_TRUE(menu.shownObject("Verrou Rouge"));
  // False makes the reward go to Red's shown item.
  menu.gm().BlueVerrou = false;
  RewardUnlockSkin(menu.gm());
  // Number 5 is worth 32, and with the 1 already there the set becomes 33. Adding it a second time
  // would give 65, which is number 6 instead of 5.
  EXPECT_EQ(menu.engine.settings().getInt("skin"), 33);
  menu.steps(12);
  EXPECT_FALSE(menu.shownObject("Verrou Rouge"));
  RewardUnlockSkin(menu.gm());  // already open: nothing more
  EXPECT_EQ(menu.engine.settings().getInt("skin"), 33);
}

TEST(SkinUnlocks, LuckyDrawsOpenOnlyBitsOneToTwentySix) {
  MenuRig menu;
  // A fixed seed makes the draws, and so the number of wins, the same at each run.
  gameRandom().reseed(3);
  int wins = 0;
  for (int i = 0; i < 2000; ++i) {
    int before = menu.gm().SkinNumber;
    AddSkinRandom(menu.gm());
    if (menu.gm().SkinNumber != before) {
      ++wins;
      // A win adds one bit, so the difference is the value of the number drawn: 2 for number 1, 1
      // << 26 for number 26.
      int bit = menu.gm().SkinNumber - before;
      EXPECT_GE(bit, 2);
      EXPECT_LE(bit, 1 << 26);
    }
  }
  EXPECT_GT(wins, 5);
  EXPECT_EQ(menu.gm().SkinNumber & 1, 1);
  EXPECT_EQ(menu.gm().SkinNumber >> 27, 0);
  EXPECT_TRUE(menu.object("SkinSuccess").activeSelf()) << "the banner showed";
}

TEST(SkinUnlocks, ItemOverlayKeyAndTheNoAdvertisingRule) {
  MenuRig menu;
  GameObject& parent = menu.engine.create("Item");
  GameObject& o = menu.engine.create("Locked", &parent);
  // Kept inactive until item and getKey are set, because the lock is checked when the object
  // becomes active.
  o.setActive(false);
  auto& lock = o.add<UnlockCharacterItems>();
  lock.item = "hat";
  lock.getKey = "3";
  EXPECT_EQ(lock.storedKey(), "Itemshat3");
  o.setActive(true);
  EXPECT_TRUE(lock.locked());
  menu.engine.settings().setInt("StopAds", 1);
  // Switching the object off and on repeats that check, this time with StopAds stored.
  o.setActive(false);
  o.setActive(true);
  EXPECT_FALSE(lock.locked()) << "no advertisements: items count as open";
  lock.forcheck();
  EXPECT_TRUE(lock.locked()) << "the check after a reward ignores that rule";
  lock.unlock();
  EXPECT_FALSE(lock.locked());
  EXPECT_EQ(menu.engine.settings().getInt("Itemshat3"), 1);
}

}  // namespace
}  // namespace qv

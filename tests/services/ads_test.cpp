#include <gtest/gtest.h>

#include "../support/house_ads_rig.h"
#include "../support/menu_rig.h"
#include "engine/ui/button.h"
#include "services/ads.h"
#include "services/analytics.h"

namespace qv {
using test::HouseAds;
using test::MenuRig;

// The Red side with a locked accessory (unlock number 6) on show, its lock icon up.
void showLockedRedItem(MenuRig& m) {
  m.tap("Player2");
  m.tap("AddPlayer");
  m.gm().AccesorieR = 9;
  m.gm().ResetMenuScreen = true;
  m.steps(12);
}

TEST(Ads, ARewardedCardWatchedToTheEndOpensTheLock) {
  HouseAds ads;
  MenuRig m;
  showLockedRedItem(m);
  ASSERT_TRUE(m.shownObject("Verrou Rouge"));
  ASSERT_TRUE(m.tap("Verrou Rouge"));
  ASSERT_TRUE(ads.primary.card()) << "the rewarded card is up";
  EXPECT_EQ(m.engine.timeScale(), 0) << "the game stands still under it";
  uint64_t steps = m.engine.stepCount();
  m.steps(100);
  EXPECT_EQ(m.engine.stepCount(), steps);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1) << "two seconds in: nothing yet";
  m.steps(160);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1 + (1 << 6));
  ASSERT_TRUE(m.tap("Ad Close"));
  m.steps(2);
  EXPECT_FALSE(ads.primary.card());
  EXPECT_EQ(m.engine.timeScale(), 1);
  m.steps(12);
  EXPECT_FALSE(m.shownObject("Verrou Rouge"));
}


}  // namespace qv

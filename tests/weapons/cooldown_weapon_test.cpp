#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/sprite.h"
#include "tests/support/held_weapon_rig.h"
#include "weapons/katana.h"
#include "weapons/saw.h"
#include "weapons/scythe.h"

namespace qv {
namespace {

using test::HeldWeaponRig;

struct CooldownCase {
  int number;
  int cooldown;
  Color spent;  // the indicator just after the launch
  std::function<CooldownFrame&(HeldWeaponRig&)> frame;
};

const CooldownCase kCases[] = {
    {14, 375, katana::kFiring, [](HeldWeaponRig& r) -> CooldownFrame& { return r.weapon<katana>(); }},
    {18, 220, kSpentBlack, [](HeldWeaponRig& r) -> CooldownFrame& { return r.weapon<SCi>(); }},
    {17, 370, kSpentBlack, [](HeldWeaponRig& r) -> CooldownFrame& { return r.weapon<Faux>(); }},
};

// The gate every cooldown weapon shares: nothing before the start lock, a launch sets the weapon's own
// cooldown and the spent colour, a flick while cooling is ignored, and the side's ready colour comes
// back when the count reaches zero.
TEST(CooldownWeapons, TheGateTheCooldownAndTheReadyColourOfEachWeapon) {
  for (const CooldownCase& c : kCases) {
    for (FighterSide side : {FighterSide::Blue, FighterSide::Red}) {
      SCOPED_TRACE(testing::Message() << "weapon " << c.number << (side == FighterSide::Red ? " red" : " blue"));
      HeldWeaponRig rig(c.number, side);
      CooldownFrame& w = c.frame(rig);
      Color ready = side == FighterSide::Blue ? kReadyBlue : kReadyRed;
      rig.m.steps(1);
      EXPECT_EQ(w.symboleUlt->color(), ready) << "on start";

      rig.m.steps(40);
      rig.flick({0.25f, 0});
      EXPECT_LE(w.Cooldown, 0) << "the start lock holds";

      rig.m.steps(80);
      rig.flick({0.25f, 0});
      EXPECT_EQ(w.Cooldown, c.cooldown);
      EXPECT_EQ(w.symboleUlt->color(), c.spent);
      EXPECT_EQ(w.Power, (Vec2{1, 0}));

      rig.m.steps(30);
      rig.flick({0, 0.25f});
      EXPECT_EQ(w.Cooldown, c.cooldown - 32) << "a flick while cooling is ignored";
      EXPECT_FALSE(w.PowerhitReady);

      rig.m.steps(c.cooldown - 33);
      EXPECT_EQ(w.Cooldown, 1);
      EXPECT_NE(w.symboleUlt->color(), ready);
      rig.m.steps(1);
      EXPECT_EQ(w.symboleUlt->color(), ready);
      rig.flick({0, -0.25f});
      EXPECT_EQ(w.Cooldown, c.cooldown) << "ready again";
    }
  }
}

}  // namespace
}  // namespace qv

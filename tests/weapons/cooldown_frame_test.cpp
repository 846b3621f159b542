#include "weapons/cooldown_frame.h"

#include <gtest/gtest.h>

#include "tests/support/weapon_rig.h"
#include "weapons/katana.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// The cooldown weapons share their gate: ready colours by side from the start, no launch in the start
// lock, the weapon's own cooldown and after-launch colour on a flick, a flick while cooling ignored,
// and the ready colour back exactly when the cooldown has run out.
TEST(CooldownWeapons, GateCooldownAndIndicatorColoursByWeapon) {
  struct Case {
    int number;
    int cooldown;
    Color redReady;
    Color launched;
  };
  const Case cases[] = {
      {24, 200, ready::kRed, ready::kBlack},        // spear
      {10, 150, Color{1, 0, 0, 1}, ready::kWhite},  // ice cream: red, not yellow
      {19, 270, ready::kRed, ready::kWhite},        // axe
      {14, 375, ready::kRed, Katana::kFiring},      // katana
      {18, 220, ready::kRed, ready::kBlack},        // saw
      {17, 370, ready::kRed, ready::kBlack},        // scythe
  };
  for (const Case& c : cases) {
    for (FighterSide side : {FighterSide::Blue, FighterSide::Red}) {
      SCOPED_TRACE(testing::Message() << "weapon " << c.number << (side == FighterSide::Red ? " red" : " blue"));
      WeaponRig rig(c.number, side, RigFighter::Whole);
      auto& weapon = rig.weapon<Weapon>();
      auto* frame = dynamic_cast<CooldownFrame*>(&weapon);
      ASSERT_NE(frame, nullptr);
      Color readyColour = side == FighterSide::Blue ? ready::kBlue : c.redReady;
      rig.m.steps(1);
      EXPECT_EQ(frame->symboleUlt->color(), readyColour);
      if (side == FighterSide::Red) {
        // The computer lets go when its direction drops to zero after a step that aimed.
        rig.m.steps(110);
        rig.controller().direction = {1, 0};
        rig.m.steps(1);
        rig.controller().direction = {};
        rig.m.steps(1);
      } else {
        rig.m.steps(50);
        rig.flick({0.25f, 0});
        EXPECT_FALSE(weapon.status().power) << "start lock";
        rig.m.steps(60);
        rig.flick({0.25f, 0});
      }
      EXPECT_EQ(weapon.status().cooldown, c.cooldown);
      EXPECT_EQ(frame->Power, (Vec2{1, 0}));
      EXPECT_EQ(frame->symboleUlt->color(), c.launched);
      if (side == FighterSide::Blue) {
        rig.m.steps(30);
        rig.flick({0, 0.25f});
        EXPECT_EQ(weapon.status().cooldown, c.cooldown - 32) << "a flick while cooling is ignored";
        EXPECT_FALSE(frame->PowerhitReady);
        rig.m.steps(c.cooldown - 33);
      } else {
        rig.m.steps(c.cooldown - 1);
      }
      EXPECT_EQ(weapon.status().cooldown, 1);
      EXPECT_NE(frame->symboleUlt->color(), readyColour);
      rig.m.steps(1);
      EXPECT_EQ(frame->symboleUlt->color(), readyColour);
    }
  }
}

}  // namespace
}  // namespace qv

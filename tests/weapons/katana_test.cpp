#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"
#include "weapons/katana.h"

namespace qv {
namespace {

using test::WeaponRig;

// The fire: ten times the handling force from the launch to the 148th step after it, the flames on and
// the dot translucent white meanwhile; then opaque white, and the ready colour only with the cooldown.
TEST(Katana, TheFireBoostsTheHandlingForceForItsFirst148StepsThenTheDotTurnsWhite) {
  WeaponRig rig(14);
  Katana& k = rig.weapon<Katana>();
  rig.m.steps(120);
  float normal = k.maniment;
  EXPECT_FALSE(k.fire->activeSelf());
  rig.flick({0.25f, 0});
  EXPECT_EQ(k.FireCooldown, Katana::kFire);
  EXPECT_FLOAT_EQ(k.maniment, normal * 10);
  EXPECT_TRUE(k.fire->activeSelf());
  EXPECT_EQ(k.symboleUlt->color(), (Color{1, 1, 1, 0.3f}));

  rig.m.steps(147);  // the 147th step after the launch
  EXPECT_TRUE(k.fire->activeSelf());
  EXPECT_FLOAT_EQ(k.maniment, normal * 10);
  EXPECT_EQ(k.symboleUlt->color(), (Color{1, 1, 1, 0.3f}));
  rig.m.steps(1);
  EXPECT_FALSE(k.fire->activeSelf());
  EXPECT_FLOAT_EQ(k.maniment, normal);
  EXPECT_EQ(k.symboleUlt->color(), ready::kWhite);
  rig.m.steps(100);
  EXPECT_EQ(k.symboleUlt->color(), ready::kWhite) << "not ready before the cooldown is over";
  EXPECT_FLOAT_EQ(k.maniment, normal) << "divided once only";
}

TEST(Katana, TheBladeIsPushedAlongTheAimHarderWhileItBurns) {
  auto push = [](bool burning) {
    WeaponRig rig(14);
    Katana& k = rig.weapon<Katana>();
    rig.m.steps(120);
    if (burning) rig.flick({0.25f, 0});
    k.rb->setVelocity({});
    rig.hold({0, -0.25f});
    rig.m.steps(3);
    return -k.rb->velocity().y;
  };
  float cold = push(false);
  EXPECT_GT(cold, 0.2f);
  EXPECT_GT(push(true), cold * 4);
}

}  // namespace
}  // namespace qv

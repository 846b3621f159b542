#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"
#include "weapons/saw.h"

namespace qv {
namespace {

using test::WeaponRig;

// Every part of the saw but the object that carries Saw grows five times longer for 85 steps, the
// blade's collider with it; the second blade in the other hand is not part of the saw and keeps its size.
TEST(Saw, ThePowerHitStretchesTheBladesButNotTheHandleFor85Steps) {
  WeaponRig rig(18);
  Saw& saw = rig.weapon<Saw>();
  GameObject& handle = saw.object();
  GameObject& blade = *handle.findInChildren("Lame");
  GameObject& other = *rig.objects[1];
  auto& edge = *blade.get<BoxCollider2D>();
  rig.m.steps(120);
  Vec2 farEnd{0, 4.5f};  // in the blade's axes: past the normal blade, within the long one
  EXPECT_FALSE(edge.overlapPoint(blade.transformPoint(farEnd)));

  rig.flick({0.25f, 0});
  EXPECT_EQ(saw.Cooldown, Saw::kCooldown);
  rig.m.steps(1);
  EXPECT_FLOAT_EQ(blade.localScale().y, 5);
  EXPECT_FLOAT_EQ(handle.findInChildren("Dents")->localScale().y, 5);
  EXPECT_FLOAT_EQ(handle.localScale().y, 1) << "the handle carries the saw and keeps its size";
  EXPECT_FLOAT_EQ(other.localScale().y, 1);
  EXPECT_TRUE(edge.overlapPoint(blade.transformPoint({0, 4.5f / 5})));
  EXPECT_EQ(edge.attachedBody(), handle.body()) << "the blade's hits are the saw's";

  rig.m.steps(83);  // the launch step and 84 more
  EXPECT_FLOAT_EQ(blade.localScale().y, 5);
  rig.m.steps(1);
  EXPECT_EQ(saw.Cooldown, Saw::kShrinkAt);
  EXPECT_FLOAT_EQ(blade.localScale().y, 1);
  rig.m.steps(200);
  EXPECT_FLOAT_EQ(blade.localScale().y, 1) << "shrunk once only";
}

TEST(Saw, TheHandlingForcePushesTheForearm) {
  WeaponRig rig(18);
  Saw& saw = rig.weapon<Saw>();
  ASSERT_TRUE(saw.Bras);
  EXPECT_EQ(saw.Bras->object().name(), fighterNames(FighterSide::Blue).forearm);
  rig.m.steps(2);
  rig.hold({0.25f, 0});
  rig.m.steps(5);
  EXPECT_GT(saw.Bras->velocity().x, 0.5f);
}

}  // namespace
}  // namespace qv

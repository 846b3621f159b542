#include "weapons/ice_cream.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

TEST(IceCream, FlickThrowsTheScoopOutOfTheConesOpening) {
  WeaponRig rig(10, FighterSide::Blue, RigFighter::Whole);
  auto& cone = rig.weapon<IceCream>();
  GameObject& scoop = *cone.Montagne;
  rig.m.steps(110);
  rig.hold({0, 0.25f}, 15);  // the cone turns to point its opening along the aim
  rig.flick({0, 0.25f});
  EXPECT_EQ(cone.Cooldown, IceCream::kCooldown);
  EXPECT_EQ(cone.symboleUlt->color(), ready::kWhite);
  ASSERT_TRUE(scoop.activeSelf());
  EXPECT_LT((scoop.up() + cone.object().up()).length(), 0.05f) << "turned by 180 degrees";
  // 30 out of the opening (the cone's own +y) on a scoop of mass 1.
  Vec2 v = scoop.body()->velocity();
  Vec2 opening = cone.object().up();
  EXPECT_NEAR(v.x / scoop.body()->mass(), opening.x * 30, 4);
  EXPECT_NEAR(v.y / scoop.body()->mass(), opening.y * 30, 4);
}

TEST(IceCream, TheScoopMeltsJustAfterItTouchesAnythingOrAfterItsLife) {
  WeaponRig rig(10, FighterSide::Blue, RigFighter::Whole);
  auto& cone = rig.weapon<IceCream>();
  GameObject& scoop = *cone.Montagne;
  rig.m.steps(110);
  rig.flick({0.25f, 0});
  ASSERT_TRUE(scoop.activeSelf());
  rig.m.steps(149);
  EXPECT_TRUE(scoop.activeSelf()) << "nothing to touch in empty space";
  rig.m.steps(1);
  EXPECT_FALSE(scoop.activeSelf()) << "melted after its life";

  // A wall in the way: gone about 0.1 s after the touch.
  GameObject& wall = rig.m.engine.create("Wall");
  wall.setLayer(0);
  wall.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Static});
  wall.add<BoxCollider2D>(Vec2{0.5f, 40});
  rig.m.steps(1);
  wall.setPosition({cone.object().position().x + 3, 0, 0});
  rig.hold({0.25f, 0}, 15);
  rig.flick({0.25f, 0});
  ASSERT_TRUE(scoop.activeSelf());
  rig.m.steps(8);
  EXPECT_FALSE(scoop.activeSelf());
}

}  // namespace
}  // namespace qv

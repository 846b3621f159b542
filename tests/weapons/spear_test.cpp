/*
 * Throws the spear with stick flicks and checks where it starts, how fast it flies and when a
 * flick is refused. One spear object serves all throws, so a new throw has to clear the motion of
 * the last. The final test holds the stick instead and compares how the two arms move.
 */
#include "weapons/spear.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "tests/support/weapon_rig.h"
#include "weapons/arrow.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

TEST(Spear, FlickThrowsTheSpearFromTheWeaponAlongTheRememberedAim) {
  WeaponRig rig(24, FighterSide::Blue, RigFighter::Whole);
  auto& spear = rig.weapon<Spear>();
  GameObject& thrown = *spear.Montagne;
  EXPECT_FALSE(thrown.activeSelf());
  EXPECT_EQ(spear.symboleUlt->color(), ready::kBlue);
  rig.m.steps(110);
  rig.flick({0.25f, 0});
  EXPECT_EQ(spear.Cooldown, Spear::kCooldown);
  EXPECT_EQ(spear.symboleUlt->color(), ready::kBlack);
  ASSERT_TRUE(thrown.activeSelf());
  // The spear must start at the weapon, not where its pooled object last lay.
  EXPECT_LT((thrown.position().xy() - spear.object().position().xy()).length(), 1.0f);
  // Impulse 25 along the aim on a spear of thrownMass.
  Vec2 v = thrown.body()->velocity();
  EXPECT_NEAR(v.x, Spear::kThrow / thrown.body()->mass(), 1.0f);
  EXPECT_NEAR(v.y, 0, 1.0f);
  rig.m.steps(3);
  // Turning +y by -90 degrees gives +x, the direction of the flick.
  EXPECT_NEAR(thrown.rotation(), -90, 3) << "the tip (+y) points along the flight";
}

TEST(Spear, NoThrowDuringTheStartLockOrTheCooldownAndASecondThrowReplacesTheFlyingSpear) {
  WeaponRig rig(24, FighterSide::Blue, RigFighter::Whole);
  auto& spear = rig.weapon<Spear>();
  GameObject& thrown = *spear.Montagne;
  rig.m.steps(50);
  rig.flick({0.25f, 0});
  EXPECT_FALSE(thrown.activeSelf()) << "start lock";
  rig.m.steps(60);
  rig.flick({0.25f, 0});
  ASSERT_TRUE(thrown.activeSelf());
  rig.m.steps(20);
  rig.flick({0, 0.25f});
  // 20 waited steps and the 2 that the flick takes make 22; a second throw would have reset the
  // cooldown to full.
  EXPECT_EQ(spear.Cooldown, Spear::kCooldown - 22) << "a flick while cooling is ignored";
  EXPECT_GT(thrown.body()->velocity().x, 5) << "still flying the first way";

  // More than the kCooldown - 22 steps that remain, so the weapon is ready again.
  rig.m.steps(Spear::kCooldown);
  ASSERT_TRUE(thrown.activeSelf()) << "nothing to stick to in empty space";
  rig.flick({0, 0.25f});
  EXPECT_EQ(spear.Cooldown, Spear::kCooldown);
  Vec2 v = thrown.body()->velocity();
  // The first throw left the spear moving along x; a new impulse added to that motion would leave
  // x well above zero.
  EXPECT_NEAR(v.x, 0, 1.0f) << "the old flight is reset";
  EXPECT_GT(v.y, 20);
  EXPECT_LT((thrown.position().xy() - spear.object().position().xy()).length(), 1.5f);
}

TEST(Spear, TheAimCarriesTheWeaponArmAndPushesTheOtherArmBack) {
  WeaponRig rig(24, FighterSide::Blue, RigFighter::Whole);
  auto& spear = rig.weapon<Spear>();
  EXPECT_FALSE(spear.AutreBras->object().get<HingeJoint2D>()->useLimits());
  rig.m.steps(5);
  // Only 11 steps in, still within the start lock: aiming moves the arms before any throw is
  // allowed.
  rig.hold({0.25f, 0}, 6);
  EXPECT_GT(spear.Bras->velocity().x, 0.5f);
  // Compared with the weapon arm and not with zero, so the other arm may still be dragged along by
  // the body.
  EXPECT_LT(spear.AutreBras->velocity().x, spear.Bras->velocity().x - 0.5f);
}

}  // namespace
}  // namespace qv

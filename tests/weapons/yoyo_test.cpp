#include "weapons/yoyo.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"
#include "weapons/fouet.h"

namespace qv {
namespace {

using test::WeaponRig;

TEST(Yoyo, TheBlastPushesAtTheBallWhichHangsFrozenForFiftySteps) {
  WeaponRig rig(6);
  auto& yoyo = rig.weapon<Yoyo>();
  rig.pastStartLock();
  EXPECT_EQ(yoyo.ImageIsReady->color(), yoyo::kReadyBlue);
  rig.flick({0.25f, 0}, 10);
  EXPECT_EQ(rig.sounds.count("boom"), 1);
  EXPECT_EQ(yoyo.Cooldown, Yoyo::kCooldown);
  EXPECT_EQ(yoyo.ImageIsReady->color(), yoyo::kSpent);
  GameObject& zone = *yoyo.ExplosionYoyoCollider;
  ASSERT_TRUE(zone.activeSelf());
  EXPECT_LT((zone.position().xy() - yoyo.object().position().xy()).length(), 0.5f) << "placed at the ball";
  EXPECT_FLOAT_EQ(yoyo.KnockBack->forceMagnitude, YoyoFrame::kKnockBack);
  EXPECT_TRUE(yoyo.ExplosionYoyo->activeSelf());

  Vec2 at = yoyo.object().position().xy();
  rig.hold({-0.25f, 0}, 49);  // pulling away: the ball stays put, the blast step and 49 more
  EXPECT_LT((yoyo.object().position().xy() - at).length(), 0.01f);
  EXPECT_FALSE(zone.activeSelf()) << "the push lasts its own few steps";
  rig.m.steps(5);
  EXPECT_GT((yoyo.object().position().xy() - at).length(), 0.05f) << "swinging again";

  rig.m.steps(145);
  EXPECT_EQ(yoyo.Cooldown, 1);
  rig.flick({0.25f, 0});
  EXPECT_EQ(rig.sounds.count("boom"), 2) << "evaluated again from the 200th step after the blast";
}

// The yo-yo and the whip share the slowdown on touching a weapon: 1.3 at once, 1.4 on each of the
// next three steps; anything else leaves the speed alone.
TEST(YoyoFrame, TouchingAWeaponSlowsTheBallThenDampsItThreeSteps) {
  for (int number : {6, 32}) {
    SCOPED_TRACE(number);
    WeaponRig rig(number);
    YoyoFrame& frame = number == 6 ? static_cast<YoyoFrame&>(rig.weapon<Yoyo>()) : rig.weapon<fouet>();
    Behaviour& weapon = number == 6 ? static_cast<Behaviour&>(rig.weapon<Yoyo>()) : rig.weapon<fouet>();
    rig.m.steps(2);
    GameObject& blade = rig.m.engine.create("Blade");
    blade.setTag("arme");
    GameObject& ground = rig.m.engine.create("Ground");
    ground.setTag("sol");

    frame.rb->setVelocity({10, 0});
    weapon.onCollisionEnter(Collision{nullptr, nullptr, nullptr, &ground});
    EXPECT_FLOAT_EQ(frame.rb->velocity().x, 10);
    weapon.onCollisionEnter(Collision{nullptr, nullptr, nullptr, &blade});
    EXPECT_FLOAT_EQ(frame.rb->velocity().x, 10 / 1.3f);
    EXPECT_EQ(frame.stopCounter, 3);
    for (int i = 0; i < 3; ++i) yoyo::damp(frame);
    EXPECT_NEAR(frame.rb->velocity().x, 10 / 1.3f / 1.4f / 1.4f / 1.4f, 1e-4f);
    EXPECT_EQ(frame.stopCounter, 0);
    yoyo::damp(frame);
    EXPECT_NEAR(frame.rb->velocity().x, 10 / 1.3f / 1.4f / 1.4f / 1.4f, 1e-4f) << "three steps only";
  }
}

// The whip's target is 40 times the stick's deflection ahead of the hand; at rest it is the hand, and
// the tip is pulled back toward it.
TEST(Fouet, TheTipIsPulledTowardATargetAheadOfTheHand) {
  WeaponRig rig(32);
  auto& whip = rig.weapon<fouet>();
  rig.hand->body()->setType(BodyType::Kinematic);  // a hand that stays where it is
  rig.hold({0.25f, 0}, 30);
  Vec2 hand = rig.hand->position().xy();
  EXPECT_NEAR(whip.PositionCible->position().x, hand.x + 10, 0.01f);
  float out = whip.object().position().x - hand.x;
  EXPECT_GT(out, 2.5f) << "cracked out toward the target, as far as the lash goes";
  EXPECT_EQ(rig.sounds.played.size(), 0u) << "no power hit, nothing to launch";
  rig.flick({0, 0}, 1);
  EXPECT_NEAR(whip.PositionCible->position().x, hand.x, 0.01f);
  rig.m.steps(60);
  EXPECT_LT(whip.object().position().x - hand.x, out - 0.3f) << "coming back to the hand";
  EXPECT_EQ(whip.ImageIsReady->color(), yoyo::kReadyBlue) << "always ready: it has no power hit";
}

}  // namespace
}  // namespace qv

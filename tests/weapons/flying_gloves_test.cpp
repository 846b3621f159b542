/*
 * Plays one shot of a pair of gloves in a simulated match and checks its phases against the
 * weapon's own counters. UltTime paces the flight and Cooldown the return to readiness, so the
 * longer waits step until a counter reaches a given value. The phases must stay in order, because
 * the checks build on the state left by the phase before.
 */
#include "weapons/flying_gloves.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::WeaponRig;

// Both the renderer and the collider must be on, so a false result means that at least one of them
// is off.
bool shown(GameObject& glove) {
  return glove.get<SpriteRenderer>()->shown && glove.get<CircleCollider2D>()->enabled();
}

// The flick's timeline: the gloves fly along the flick while the stick moves on, vanish as the two
// fists fire along the same flick, come back, and are ready (white) again after the cooldown.
TEST(FlyingGloves, BothGlovesFlyVanishFireTwoFistsAlongTheFlickAndComeBack) {
  WeaponRig rig(9);
  auto& gloves = rig.weapon<Gauntlet>();
  GameObject& first = gloves.object();
  GameObject& second = *gloves.AutreGloves;
  rig.m.steps(50);
  rig.flick({0.25f, 0});
  EXPECT_EQ(gloves.UltTime, 0) << "start lock";
  rig.m.steps(60);
  rig.flick({0.25f, 0});
  // The flight counter has already lost one step when the flick returns, while Cooldown still
  // holds its full value.
  EXPECT_EQ(gloves.UltTime, Gauntlet::kUltTime - 1);
  EXPECT_EQ(gloves.Cooldown, Gauntlet::kCooldown);
  EXPECT_EQ(gloves.imageGant->color(), ready::kBlack);
  EXPECT_EQ(gloves.autreImageGant->color(), ready::kBlack);
  EXPECT_EQ(rig.sounds.count("rocket_punch"), 1);

  // The start points are saved so that travel can be measured: over 1.5 units along x in ten
  // steps, although the stick now points up.
  Vec2 from = first.position().xy(), otherFrom = second.position().xy();
  rig.hold({0, 0.25f}, 10);  // the stick moves on; the flight keeps the flick
  EXPECT_GT(first.position().x - from.x, 1.5f);
  EXPECT_GT(second.position().x - otherFrom.x, 1.5f);
  EXPECT_NEAR(first.position().y, from.y, 0.5f);
  EXPECT_TRUE(gloves.Propulse1->activeSelf());
  EXPECT_TRUE(gloves.Propulse2->activeSelf());
  EXPECT_TRUE(shown(first));

  while (gloves.UltTime > Gauntlet::kJets) rig.m.steps(1);
  EXPECT_FALSE(shown(first));
  EXPECT_FALSE(shown(second));
  EXPECT_FALSE(gloves.Propulse1->activeSelf());
  for (GameObject* jet : {gloves.PunchJet1.get(), gloves.PunchJet2.get()}) {
    ASSERT_TRUE(jet->activeSelf());
    // An impulse divided by the mass gives the launch speed, so this holds if the mass is retuned.
    EXPECT_NEAR(jet->body()->velocity().x, Gauntlet::kJetImpulse / jet->body()->mass(), 1);
    EXPECT_NEAR(jet->body()->velocity().y, 0, 1);
  }
  EXPECT_LT((gloves.PunchJet1->position().xy() - first.position().xy()).length(), 1.0f);

  while (gloves.UltTime > Gauntlet::kBack) rig.m.steps(1);
  EXPECT_TRUE(shown(first));
  EXPECT_TRUE(shown(second));
  rig.m.steps(90);
  EXPECT_FALSE(gloves.PunchJet1->activeSelf()) << "the fists end on their own timer";
  EXPECT_EQ(gloves.imageGant->color(), ready::kBlack);
  while (gloves.Cooldown > 1) rig.m.steps(1);
  EXPECT_EQ(gloves.imageGant->color(), ready::kWhite);
  rig.flick({0, 0.25f});
  EXPECT_EQ(gloves.Cooldown, Gauntlet::kCooldown) << "ready again";
}

}  // namespace
}  // namespace qv

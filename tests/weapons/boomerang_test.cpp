/*
 * Drives the boomerang through whole flights in a stepped match: a flick launches it, the steps
 * carry it out and back, and its counters, layer and stats are read in between. Thrower bundles
 * the rig with shortcuts into it, so each test begins with a fresh, held weapon. A flick counts
 * only once the start lock has run out, and several checks rest on exact step counts from the
 * launch or the hit.
 */
#include "weapons/boomerang.h"

#include <gtest/gtest.h>

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::WeaponRig;

constexpr int kBoomerangNumber = 33;

// The references are bound from rig, so rig has to stay the first member: members are initialised
// in declaration order.
struct Thrower {
  WeaponRig rig{kBoomerangNumber};
  Boomerang& boomerang = rig.weapon<Boomerang>();
  GameObject& object = boomerang.object();
  WeaponCollisionManager& hits = *boomerang.BoomStat;

  void throwRight() {
    rig.pastStartLock();
    rig.flick({0.25f, 0});
  }
  // A loose limb of the Red fighter in the boomerang's path.
  GameObject& redLimb(Vec2 at) {
    // Created without a parent, so switching it off later removes this one target and nothing
    // else.
    GameObject& limb = test::addBodyPart(rig.m.engine, nullptr, "Cible", FighterSide::Red, "membre");
    test::addFloatingBody(limb, at);
    return limb;
  }
};

TEST(Boomerang, AFlickThrowsItSpinningAlongTheAimWithItsFlightStatsAndNoSecondThrowInFlight) {
  Thrower t;
  EXPECT_TRUE(t.boomerang.held());
  EXPECT_EQ(t.boomerang.ImageIsReady->color(), ready::kBlue);
  t.rig.m.steps(50);
  t.rig.flick({0.25f, 0});
  EXPECT_TRUE(t.boomerang.held()) << "start lock";
  t.throwRight();
  ASSERT_FALSE(t.boomerang.held());
  EXPECT_EQ(t.rig.sounds.count("whoosh"), 1);
  EXPECT_FLOAT_EQ(t.hits.chocpowerWeapon, Boomerang::kThrownPush);
  EXPECT_FLOAT_EQ(t.hits.DAMAGE, Boomerang::kThrownDamage);
  EXPECT_EQ(t.boomerang.ImageIsReady->color(), ready::kWhite);
  Rigidbody2D& body = *t.object.body();
  // A lower bound, not the exact launch speed: 70% of speed * 1.3 / mass.
  EXPECT_GT(body.velocity().x, t.boomerang.speed * 1.3f / body.mass() * 0.7f);
  EXPECT_NE(body.angularVelocity(), 0) << "it spins";

  t.rig.m.steps(3);
  // Aimed upwards, unlike the first throw; a second launch would add another whoosh.
  t.rig.flick({0, 0.25f});
  EXPECT_EQ(t.rig.sounds.count("whoosh"), 1) << "no throw while it flies";
  EXPECT_GT(body.velocity().x, 0);
}

// Thrown into empty space, the return pull brings it back; caught near the hand it gets its held stats back.
TEST(Boomerang, ItComesBackAndIsCaughtNearTheHandAfterTwentyOneStepsAtLeast) {
  Thrower t;
  t.throwRight();
  int flight = 0;
  float farthest = 0;
  // The 600-step limit ends the loop if the boomerang never returns, and the held() assertion then
  // reports how far it got.
  for (; flight < 600 && !t.boomerang.held(); ++flight) {
    t.rig.m.steps(1);
    farthest = std::max(farthest, t.boomerang.Distance);
    EXPECT_LE(t.object.body()->velocity().length(), Boomerang::kSpeedCap + 0.01f);
  }
  ASSERT_TRUE(t.boomerang.held()) << "still out after " << flight << " steps, " << farthest << " away at most";
  // The count starts after throwRight() has returned, so it may be one short of kCatchAfter.
  EXPECT_GE(flight, Boomerang::kCatchAfter - 1);
  EXPECT_GT(farthest, Boomerang::kCatchWithin) << "it flew away first";
  EXPECT_LT(t.boomerang.Distance, Boomerang::kCatchWithin);
  EXPECT_FLOAT_EQ(t.hits.chocpowerWeapon, Boomerang::kHeldPush);
  EXPECT_FLOAT_EQ(t.hits.DAMAGE, Boomerang::kHeldDamage);
  EXPECT_EQ(t.boomerang.ImageIsReady->color(), ready::kBlue);
  EXPECT_EQ(t.boomerang.timeToRetakeBoomerang, 0);
}

TEST(Boomerang, ItsSpeedNeverPassesFifty) {
  Thrower t;
  t.throwRight();
  // The speed is forced because the test should not depend on a throw getting this fast; the one
  // step must both record it in Veloce and cut it.
  t.object.body()->setVelocity({80, 0});
  t.rig.m.steps(1);
  EXPECT_NEAR(t.boomerang.Veloce, 80, 1) << "measured before the cap";
  EXPECT_LE(t.object.body()->velocity().length(), Boomerang::kSpeedCap + 0.01f);
}

// A fighter struck in flight: the spark at the contact, 18 steps on the ghost layer with its outline,
// and return impulses 78 steps after the hit, then every 38 until caught.
TEST(Boomerang, AStruckFighterSendsItThroughForEighteenStepsAndStartsTheReturnImpulses) {
  Thrower t;
  GameObject& spark = t.rig.m.engine.create("Spark");
  spark.setActive(false);
  t.boomerang.explosion = &spark;
  GameObject& limb = t.redLimb(t.object.position().xy() + Vec2{8, 0});
  t.throwRight();
  int steps = 0;
  while (t.object.layer() != layer::kGhost && steps < 40) t.rig.m.steps(1), ++steps;
  ASSERT_EQ(t.object.layer(), layer::kGhost) << "it never struck the limb";
  EXPECT_EQ(t.boomerang.AutreBoomerang->layer(), layer::kGhost);
  EXPECT_TRUE(spark.activeSelf());
  EXPECT_EQ(t.boomerang.timeRecoverBoomerang, Boomerang::kFirstReturnAfterFighter);
  // One hit, and it stays out of reach with no pull: the timeline below is that hit's alone.
  limb.setActive(false);
  // With neither pull nor speed the boomerang stays away from the hand, so a catch does not cut
  // the countdown short.
  t.boomerang.retrunspeed = 0;
  t.object.body()->setVelocity({});
  t.rig.m.steps(17);
  EXPECT_EQ(t.object.layer(), layer::kGhost);
  t.rig.m.steps(1);
  EXPECT_EQ(t.object.layer(), t.boomerang.InitialLayer);
  EXPECT_EQ(t.boomerang.AutreBoomerang->layer(), t.boomerang.InitialLayer);
  // 18 steps are already spent, so these 59 make 77, one before the first impulse. The counter
  // then reads 3, and the next step refills it.
  t.rig.m.steps(78 - 18 - 1);
  ASSERT_FALSE(t.boomerang.held());
  EXPECT_EQ(t.boomerang.timeRecoverBoomerang, 3);
  t.rig.m.steps(1);
  EXPECT_EQ(t.boomerang.timeRecoverBoomerang, Boomerang::kReturnEvery) << "impulse given, the next one due";
  // The refill comes at 2 rather than at zero, so a period lasts kReturnEvery - 2 steps and ends
  // with the counter full again.
  t.rig.m.steps(Boomerang::kReturnEvery - 2);
  EXPECT_EQ(t.boomerang.timeRecoverBoomerang, Boomerang::kReturnEvery) << "every 38 steps until caught";
}

}  // namespace
}  // namespace qv

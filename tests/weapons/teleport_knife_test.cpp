/*
 * Runs the knife's teleport in a stepped physics scene and checks the fighter at exact step
 * counts, since the effect hangs on one counter that starts when the slice is activated. Colliders
 * go off at step 1, the body parts move together at step 8, and step 15 gives back colliders and
 * speed and deactivates the slice. Each test builds its own rig and throws through throwTo, which
 * also runs the steps.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/support/transfer_rig.h"
#include "weapons/teleport_knife.h"

namespace qv {
namespace {

using test::TransferRig;

struct KnifeSliceRig : TransferRig {
  GameObject* slice = nullptr;
  teleportKnife* knife = nullptr;

  KnifeSliceRig() {
    slice = &m.engine.create(teleportKnife::kSliceName, root);
    slice->setActive(false);
    slice->setPosition({1, 4.2f, 0});
    slice->add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.2f, 0, 0, 0});
    slice->add<BoxCollider2D>(Vec2{0.3f, 0.8f});
    knife = &slice->add<teleportKnife>();
    knife->Corps = torso;
    knife->PointToChange = root;
    knife->xVeloce = 2.2f;
    knife->yVeloce = 1.1f;
  }

  // Activation starts the count, so the position is set first and step 1 already sees the slice at
  // its target.
  void throwTo(Vec2 at, int steps) {
    slice->setPosition({at, 0});
    slice->setActive(true);
    m.steps(steps);
  }
};

TEST(TeleportKnife, FighterGoesGhostAtOnceButTheSliceStaysSolid) {
  KnifeSliceRig rig;
  rig.throwTo({4, 4.2f}, 1);
  EXPECT_EQ(rig.knife->time, 1);
  EXPECT_FALSE(rig.torso->get<Collider2D>()->enabled());
  EXPECT_FALSE(rig.shin->get<Collider2D>()->enabled());
  EXPECT_TRUE(rig.slice->get<Collider2D>()->enabled());
}

TEST(TeleportKnife, AtStepEightTheWholeFighterLandsHalfTheWayBeyondTheSlice) {
  KnifeSliceRig rig;
  Vec2 thigh = rig.thighFromTorso(), shin = rig.shinFromTorso();
  // Seven steps, then one more, pin the jump to step 8 exactly.
  rig.throwTo({4, 4.2f}, 7);
  EXPECT_NEAR(rig.torso->position().x, 0, 1e-3f);  // not yet
  rig.m.steps(1);
  Vec2 slice = rig.slice->position().xy();
  Vec2 flown = rig.knife->DistanceToTeleport.xy();
  EXPECT_NEAR(flown.x, 4, 1e-3f);
  // With the torso at 0 and the slice at 4, flown.x is 4 and the torso lands at 4 + 2 = 6.
  EXPECT_NEAR(rig.torso->position().x, slice.x + flown.x / 2, 1e-3f);
  EXPECT_NEAR(rig.torso->position().y, slice.y + flown.y / 2, 1e-3f);
  EXPECT_NEAR((rig.thighFromTorso() - thigh).length(), 0, 1e-3f);
  EXPECT_NEAR((rig.shinFromTorso() - shin).length(), 0, 1e-3f);
}

TEST(TeleportKnife, AtStepFifteenTheFighterIsSolidAgainWithItsSpeedAndTheSliceIsGone) {
  KnifeSliceRig rig;
  rig.throwTo({4, 4.2f}, 15);
  EXPECT_FALSE(rig.slice->activeSelf());
  EXPECT_EQ(rig.knife->time, 0);
  EXPECT_TRUE(rig.torso->get<Collider2D>()->enabled());
  EXPECT_TRUE(rig.shin->get<Collider2D>()->enabled());
  EXPECT_NEAR(rig.torso->body()->velocity().x, 2, 1e-3f);
  EXPECT_NEAR(rig.shin->body()->velocity().y, 1, 1e-3f);

  // Thrown again, it counts from the start.
  rig.throwTo({8, 4.2f}, 1);
  EXPECT_EQ(rig.knife->time, 1);
}

TEST(TeleportKnife, ASliceThrownIntoTheGroundLandsTheFighterOnIt) {
  KnifeSliceRig rig;
  rig.throwTo({3, 1.5f}, 8);  // half the way on is 1.9 under the ground
  EXPECT_GE(rig.lowest(), TransferRig::kGroundTop);
  EXPECT_LT(rig.lowest(), TransferRig::kGroundTop + 0.1f);
  // The ground changes only the height of the landing: x still gets the full 3 + 3 / 2 = 4.5.
  EXPECT_NEAR(rig.torso->position().x, 4.5f, 1e-3f);
}

}  // namespace
}  // namespace qv

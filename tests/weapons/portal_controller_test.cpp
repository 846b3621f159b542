/*
 * Checks a pair of linked portals that move whatever enters one by the offset to the other. A
 * fighter's part takes all its bodies along: their colliders go off and their rotation is frozen,
 * and nine steps later the entry portal restores them. Lock counters on the portals keep a
 * traveller from bouncing straight back. Most tests call the trigger handler directly to fix the
 * moment of entry, while the last lets a fighter move into the portal through the physics.
 */
#include <gtest/gtest.h>

#include "core/visual_state.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "tests/support/sound_log.h"
#include "tests/support/transfer_rig.h"
#include "weapons/portal_controller.h"
#include "weapons/telepoter_manager.h"

namespace qv {
namespace {

using test::TransferRig;

// The small fighter beside portal A, with portal B further on; both portals out unless told.
struct PortalRig : TransferRig {
  test::SoundLog sounds;
  PortalController* a = nullptr;
  PortalController* b = nullptr;

  explicit PortalRig(Vec2 bAt = {12, 6}) {
    m.engine.create("SoundEffect").add<AudioSource>();
    a = &portal("PortalA", {3, 4});
    b = &portal("PortalB", bAt);
    // The partners are linked once both exist, and the step that follows lets them run with the
    // link in place.
    a->AutrePortal = &b->object();
    b->AutrePortal = &a->object();
    m.steps(1);
  }

  PortalController& portal(const char* name, Vec2 at) {
    GameObject& p = m.engine.create(name);
    p.setPosition({at, 0});
    p.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.3f, 4, 4, 0});
    p.add<BoxCollider2D>(Vec2{0.6f, 1.6f}).setTrigger(true);
    GameObject& closed = m.engine.create("PortalFermer", &p);
    auto& controller = p.add<PortalController>();
    controller.PortalFermer = &closed;
    // Long enough that no portal closes by itself in the tests that are about something else.
    controller.timeToDesactive = 600;
    return controller;
  }

  void touchA(GameObject& part) { a->onTriggerEnter(*part.get<Collider2D>()); }
  Vec2 torsoAt() const { return torso->position().xy(); }
};

TEST(PortalController, WithItsPartnerAwayAPortalShowsClosedAndCarriesNothing) {
  PortalRig rig;
  rig.b->object().setActive(false);
  rig.m.steps(1);
  EXPECT_TRUE(rig.a->PortalFermer->activeSelf());
  Vec2 before = rig.torsoAt();
  rig.touchA(*rig.shin);
  // Exact equality is possible because no step runs between the two readings.
  EXPECT_EQ(rig.torsoAt(), before);

  rig.b->object().setActive(true);
  rig.m.steps(1);
  EXPECT_FALSE(rig.a->PortalFermer->activeSelf());
}

TEST(PortalController, AFighterPartCarriesTheWholeFighterThroughAndItIsRestoredNineStepsLater) {
  PortalRig rig;
  Vec2 shin = rig.shinFromTorso();
  Vec2 before = rig.torsoAt();
  rig.touchA(*rig.shin);
  // Every body by the offset between the portals; the parts keep their places on the fighter.
  Vec2 offset = rig.b->object().position().xy() - rig.a->object().position().xy();
  // With the portals at (3, 4) and (12, 6) the offset is (9, 2), added to the torso and limbs
  // alike.
  EXPECT_NEAR((rig.torsoAt() - (before + offset)).length(), 0, 1e-3f);
  EXPECT_NEAR((rig.shinFromTorso() - shin).length(), 0, 1e-3f);
  EXPECT_EQ(rig.a->ParentStick.get(), rig.root);
  EXPECT_FALSE(rig.torso->get<Collider2D>()->enabled());
  EXPECT_EQ(rig.thigh->body()->constraints(), freeze::kRotation);
  EXPECT_FALSE(rig.shin->get<Pied>()->haut);
  EXPECT_EQ(rig.sounds.count("warp"), 3);  // once for every body, in the same step
  EXPECT_EQ(rig.a->TimeRecup, PortalController::kFighterLock);
  EXPECT_EQ(rig.b->TimeRecup, PortalController::kFighterLock);

  rig.m.steps(8);
  EXPECT_FALSE(rig.torso->get<Collider2D>()->enabled());
  rig.m.steps(1);
  EXPECT_TRUE(rig.torso->get<Collider2D>()->enabled());
  EXPECT_EQ(rig.thigh->body()->constraints(), freeze::kNone);
}

TEST(PortalController, ASecondEntryWithinFiftyStepsThroughEitherPortalDoesNothing) {
  PortalRig rig;
  rig.touchA(*rig.shin);
  rig.m.steps(20);
  Vec2 at = rig.torsoAt();
  rig.touchA(*rig.torso);
  rig.b->onTriggerEnter(*rig.torso->get<Collider2D>());
  EXPECT_NEAR((rig.torsoAt() - at).length(), 0, 1e-3f);
  // Twenty steps and these thirty make fifty, which ends the lock on both portals.
  rig.m.steps(30);
  rig.b->onTriggerEnter(*rig.torso->get<Collider2D>());
  EXPECT_LT(rig.torsoAt().x, at.x - 5) << "the lock is over: back through B";
}

// A shot places the portal on the gun, inside its holder: the holder is not taken in its first steps.
TEST(PortalController, AFreshPortalLeavesItsShooterBe) {
  PortalRig rig;
  rig.a->launchedBy(rig.root);
  Vec2 before = rig.torsoAt();
  rig.touchA(*rig.shin);
  EXPECT_EQ(rig.torsoAt(), before);
  // The exemption is a matter of time: it ends after kShooterGrace steps, with the portal still in
  // place.
  rig.m.steps(PortalController::kShooterGrace);
  rig.touchA(*rig.shin);
  EXPECT_GT(rig.torsoAt().x, before.x + 5) << "later the shooter goes through like anyone";
}

TEST(PortalController, APortalInTheGroundSetsTheFighterDownOnTheGroundNotInIt) {
  PortalRig rig({12, -0.5f});  // B lies half sunk in the ground
  rig.touchA(*rig.torso);
  // The offset is (9, -4.5), which would put the fighter below the surface. The x part is kept,
  // while the height is corrected until the lowest point rests at most 0.1 above the ground.
  EXPECT_NEAR(rig.torsoAt().x, 9, 1e-3f);
  EXPECT_GE(rig.lowest(), TransferRig::kGroundTop);
  EXPECT_LT(rig.lowest(), TransferRig::kGroundTop + 0.1f);
}

TEST(PortalController, AfterTheEndOfTheFightTheCarriedFighterStaysFrozen) {
  PortalRig rig;
  GameObject& message = rig.m.engine.create("EndMessage");
  message.add<SpriteRenderer>();
  setDrawn(message, true);
  rig.touchA(*rig.shin);
  // The ninth step is when the constraints would normally return to none; with the end message
  // drawn they become a full freeze.
  rig.m.steps(9);
  EXPECT_EQ(rig.torso->body()->constraints(), freeze::kAll);
}

TEST(PortalController, MarkedObjectsRideOnlyWithTheirMarkerOnAndKeepTheirConstraints) {
  PortalRig rig;
  GameObject& crate = rig.m.engine.create("Crate");
  crate.setPosition({3, 4, 0});
  auto& body = crate.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 1, 0, 0, 0, false, freeze::kPositionY});
  crate.add<BoxCollider2D>(Vec2{0.5f, 0.5f});
  auto& marker = crate.add<TelepoterManager>();

  marker.setEnabled(false);
  rig.a->onTriggerEnter(*crate.get<Collider2D>());
  EXPECT_NEAR(crate.position().x, 3, 1e-4f);

  marker.setEnabled(true);
  rig.a->onTriggerEnter(*crate.get<Collider2D>());
  EXPECT_NEAR(crate.position().x, 12, 1e-4f);
  // The crate rises from 4 to 6 although its y is frozen: the constraint limits the physics, not
  // the transfer.
  EXPECT_NEAR(crate.position().y, 6, 1e-4f);
  EXPECT_EQ(body.constraints(), freeze::kPositionY);
  EXPECT_EQ(rig.b->TimeRecup, PortalController::kObjectLock);
  // An object locks the exit alone, so the entry can take the next one at once; a fighter locks
  // both.
  EXPECT_EQ(rig.a->TimeRecup, 0);
}

TEST(PortalController, APortalClosesAfterItsLifeButNotWhileAFighterIsStillToBeRestored) {
  PortalRig rig;
  // Five steps of life end before the restore in nine. Closing then would leave the fighter
  // without colliders, so the portal has to wait.
  rig.a->timeToDesactive = 5;
  rig.touchA(*rig.shin);  // restore due in 9 steps
  rig.m.steps(10);  // restored at 9, the countdown reaches 0 at 10
  EXPECT_TRUE(rig.a->object().activeSelf());
  rig.m.steps(1);
  EXPECT_FALSE(rig.a->object().activeSelf());
  EXPECT_TRUE(rig.torso->get<Collider2D>()->enabled());
}

TEST(PortalController, AFighterWalkingIntoAPortalIsCarried) {
  PortalRig rig;
  // At 10 units a second and 0.02 seconds a step, 30 steps cover about 6 units. That reaches
  // portal A at x 3, but x 9 lies beyond it without a transfer.
  for (Rigidbody2D* body : {rig.torso->body(), rig.thigh->body(), rig.shin->body()}) body->setVelocity({10, 0});
  rig.m.steps(30);
  EXPECT_GT(rig.torsoAt().x, 9) << "came out of B";
}

}  // namespace
}  // namespace qv

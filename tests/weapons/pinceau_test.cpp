/*
 * Throws an ink blob from a brush and checks what it turns into: a steel bar after ground or wall,
 * a rope-like link after an enemy's limb, or a crate when nothing suitable is met in time. The
 * brush owns the cooldown and the throw, while the blob's Encre component keeps the state that the
 * tests wait on. Bars and crates are taken from the pool in Solid and the blob is switched off; a
 * link keeps the blob active but hidden and ties a distance joint on the brush to the struck body.
 * A typical test places an obstacle, throws, steps until the state changes and then inspects the
 * result.
 */
#include "weapons/pinceau.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "tests/support/weapon_rig.h"
#include "weapons/encre.h"
#include "weapons/solid_ink.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

constexpr int kBrush = 30;

// The members form a chain: the brush is looked up in the rig, the blob in the brush and the ink
// in the blob. They are initialised in the order of declaration, so that order must stay.
struct Brush {
  WeaponRig rig;
  Pinceau& brush;
  GameObject& blob;
  Encre& ink;

  explicit Brush(RigFighter fighter = RigFighter::Parts)
      : rig(kBrush, FighterSide::Blue, fighter),
        brush(rig.weapon<Pinceau>()),
        blob(*brush.Encre),
        ink(*blob.get<Encre>()) {}

  // Throws along +x once the start lock is over.
  void throwRight() {
    rig.pastStartLock();
    rig.flick({0.25f, 0});
  }
  // Gives the first active solid of the pool, or null while none is out, as during the flight or a
  // link.
  GameObject* solidOut() const {
    for (const Ref<GameObject>& s : ink.Solid)
      if (s->activeSelf()) return s.get();
    return nullptr;
  }
  // A static block across the blob's path, `ahead` units past the brush.
  GameObject& wall(float ahead, const char* tag, int layerNumber) {
    GameObject& w = rig.m.engine.create("Wall");
    // The tag is set only if it has at least one character; otherwise the object keeps the one it
    // was created with.
    if (*tag) w.setTag(tag);
    w.setLayer(layerNumber);
    w.setPosition({brush.object().position().x + ahead, brush.object().position().y, 0});
    w.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Static});
    // Tall and thin, so that a blob straying a little from the straight line still hits it.
    w.add<BoxCollider2D>(Vec2{0.5f, 6});
    return w;
  }
  // A loose limb of the Red fighter in the blob's path.
  GameObject& redLimb(float ahead) {
    GameObject& limb = test::addBodyPart(rig.m.engine, nullptr, "Cible", FighterSide::Red, "membre");
    test::addFloatingBody(limb, brush.object().position().xy() + Vec2{ahead, 0});
    return limb;
  }
  // Returns as soon as the ink stops flying, the blob goes off or the steps run out. It reports
  // nothing in the last case, so callers must check the state themselves. The default of 40 is
  // long enough for a blob that meets nothing to become a crate.
  void stepUntilOutcome(int most = 40) {
    for (int i = 0; i < most && ink.state == Encre::kFlying && blob.activeSelf(); ++i) rig.m.steps(1);
  }
};

TEST(Pinceau, AFlickThrowsTheBlobAlongTheAimAndTheIndicatorWaitsOutTheCooldown) {
  Brush b;
  EXPECT_EQ(b.brush.ImageIsReady->color(), ready::kBlue);
  // Fifty steps still lie within the start lock, so this flick must be lost.
  b.rig.m.steps(50);
  b.rig.flick({0.25f, 0});
  EXPECT_FALSE(b.blob.activeSelf()) << "start lock";
  b.throwRight();
  EXPECT_EQ(b.brush.Cooldown, Pinceau::kCooldown);
  EXPECT_EQ(b.brush.ImageIsReady->color(), ready::kWhite);
  EXPECT_EQ(b.rig.sounds.count("ink_1"), 1);
  ASSERT_TRUE(b.blob.activeSelf());
  Vec2 v = b.blob.body()->velocity();
  EXPECT_NEAR(v.x, Pinceau::kThrow / b.blob.body()->mass(), 1.5f);
  EXPECT_NEAR(v.y, 0, 1.5f);

  b.rig.m.steps(Pinceau::kCooldown - 3);
  b.rig.flick({0, 0.25f});  // two steps: 224 after the throw
  EXPECT_EQ(b.brush.ImageIsReady->color(), ready::kWhite) << "a flick while cooling does nothing";
  EXPECT_EQ(b.rig.sounds.count("ink_1"), 1);
  b.rig.m.steps(1);
  EXPECT_EQ(b.brush.ImageIsReady->color(), ready::kBlue) << "ready on the 225th step after the throw";
}

// What the blob meets decides what the ink becomes.
struct Meeting {
  const char* name;
  float ahead;  // 0: nothing in the way
  const char* tag;
  int layer;
  int outcome;
};

class InkOutcome : public ::testing::TestWithParam<Meeting> {};

TEST_P(InkOutcome, TheFirstThingTheBlobMeetsDecides) {
  const Meeting& m = GetParam();
  Brush b;
  if (m.ahead > 0) b.wall(m.ahead, m.tag, m.layer);
  b.throwRight();
  b.stepUntilOutcome();
  EXPECT_EQ(b.ink.state, m.outcome);
  // Holds for steel and crate alike; a link keeps its blob active and therefore has tests of its
  // own.
  EXPECT_FALSE(b.blob.activeSelf());
}

// The rows show that the tag matters and not the layer: "mur" on the default layer gives steel,
// while the ground layer without a tag gives a crate. A tagged ground 0.7 ahead is met too early
// to count, so that blob ends as a crate too. The row names become part of the test names and must
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Pinceau, InkOutcome,
    ::testing::Values(Meeting{"Nothing", 0, "", 0, Encre::kCrate},
                      Meeting{"Ground", 5, "sol", layer::kGround, Encre::kSteel},
                      Meeting{"Wall", 5, "mur", layer::kDefault, Encre::kSteel},
                      Meeting{"BareGround", 5, "", layer::kGround, Encre::kCrate},
                      Meeting{"GroundTouchedInTheFirstSteps", 0.7f, "sol", layer::kGround, Encre::kCrate}),
    [](const ::testing::TestParamInfo<Meeting>& row) { return std::string(row.param.name); });

TEST(Pinceau, ASteelBarSpansFromTheTipToTheImpactFrozenBlackAndHarmless) {
  Brush b;
  b.wall(5, "sol", layer::kGround);
  b.throwRight();
  b.stepUntilOutcome();
  ASSERT_EQ(b.ink.state, Encre::kSteel);
  EXPECT_EQ(b.rig.sounds.count("clang"), 1);
  GameObject* bar = b.solidOut();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->compareTag("rebond"));
  EXPECT_EQ(bar->get<SpriteRenderer>()->color(), ready::kBlack);
  EXPECT_EQ(bar->body()->constraints(), freeze::kAll);
  EXPECT_FALSE(bar->get<WeaponCollisionManager>()->enabled());
  EXPECT_FALSE(bar->get<solidInk>()->enabled());
  EXPECT_TRUE(bar->get<solidInk>()->barAcier->activeSelf());
  EXPECT_FALSE(bar->get<solidInk>()->Box->activeSelf());
  // Switching the blob off leaves its position alone, so it still marks the point of impact.
  Vec2 tip = b.ink.encreOrigin->position().xy(), end = b.blob.position().xy();
  // The bar is one unit long at scale 1, so its x scale is its length. With the tip at (0, 0) and
  // the impact at (4, 3) it would have scale 5, centre (2, 1.5) and a rotation of about 36.9
  // degrees.
  EXPECT_NEAR(bar->localScale().x, (end - tip).length(), 0.01f);
  Vec2 mid = bar->position().xy();
  EXPECT_NEAR((mid - (tip + end) * 0.5f).length(), 0, 0.01f);
  EXPECT_NEAR(bar->rotation(), atan2Deg(end.y - tip.y, end.x - tip.x), 0.5f);

  b.rig.m.steps(10);
  EXPECT_NEAR((bar->position().xy() - mid).length(), 0, 0.01f) << "frozen";
  int life = bar->get<DestroyerManager>()->timeToDesactive + Encre::kSteelExtraLife;
  // Ten steps have already run, so this reaches life - 2 with the bar still out, and the three
  // after it reach life + 1.
  b.rig.m.steps(life - 12);
  EXPECT_TRUE(bar->activeSelf());
  b.rig.m.steps(3);
  EXPECT_FALSE(bar->activeSelf()) << "back in the pool 80 steps after its usual life";
}

TEST(Pinceau, ACrateFallsInTheSidesColourHurtsOnlyTheOtherSideAndSquaresToAtMostFive) {
  Brush b;
  b.throwRight();
  b.rig.m.steps(Encre::kCrateAfter - 1);
  EXPECT_TRUE(b.blob.activeSelf());
  b.rig.m.steps(1);
  ASSERT_EQ(b.ink.state, Encre::kCrate);
  EXPECT_FALSE(b.blob.activeSelf());
  EXPECT_EQ(b.rig.sounds.count("ink_4"), 1);
  GameObject* crate = b.solidOut();
  ASSERT_NE(crate, nullptr);
  EXPECT_TRUE(crate->compareTag("arme"));
  EXPECT_EQ(crate->get<SpriteRenderer>()->color(), ready::kBlue);
  EXPECT_EQ(crate->body()->constraints(), freeze::kNone);
  auto* hits = crate->get<WeaponCollisionManager>();
  EXPECT_TRUE(hits->enabled());
  EXPECT_TRUE(hits->AttackOnlyEnnemy) << "it lies in everyone's way";
  EXPECT_TRUE(crate->get<solidInk>()->Box->activeSelf());
  EXPECT_GT(crate->localScale().x, 15) << "a bar along the line first";

  b.rig.m.steps(60);
  Vec3 s = crate->localScale();
  EXPECT_NEAR(s.x, s.y, solidInk::kSquareWithin);
  EXPECT_LE(s.x, solidInk::kLargestSide);
  // With a largest side of five, the crate must settle between 4.4 and 5.
  EXPECT_GT(s.x, solidInk::kLargestSide - 0.6f);
}

// The crate's shaping from a bar of each length: toward the mean of its sides, then down to 5 at most.
TEST(SolidInk, ABarShapesIntoASquareOfItsMeanSideAtMostFive) {
  struct Case {
    float length, smallest, largest;
  };
  // The width starts at 1, so the mean side is (length + 1) / 2: 8 gives 4.5, 3 gives 2 and 1.05
  // gives 1.025. A length of 14 would give 7.5 and is brought down to 5.
  for (Case c : {Case{8, 4.4f, 4.6f}, Case{14, 4.5f, 5}, Case{1.05f, 1, 1.1f}, Case{3, 1.9f, 2.1f}}) {
    GameObject* solid = nullptr;
    test::Match m([&](Engine& e, GameManager&) {
      solid = &e.create("Solid");
      solid->setLocalScale({c.length, 1, 1});
      solid->add<solidInk>();
    });
    m.steps(40);
    EXPECT_GE(solid->localScale().x, c.smallest) << c.length;
    EXPECT_LE(solid->localScale().x, c.largest) << c.length;
    EXPECT_NEAR(solid->localScale().y, solid->localScale().x, 0.1f) << c.length;
  }
}

TEST(Pinceau, ALinkTiesTheBrushToTheStruckBodyAndTheOwnersMovementDragsIt) {
  Brush b(RigFighter::Whole);
  GameObject& limb = b.redLimb(5);
  b.throwRight();
  b.stepUntilOutcome();
  ASSERT_EQ(b.ink.state, Encre::kLinked);
  EXPECT_EQ(b.rig.sounds.count("ink_2"), 1);
  EXPECT_TRUE(b.blob.activeSelf()) << "the blob stays, unseen and intangible";
  EXPECT_FALSE(b.blob.get<Collider2D>()->enabled());
  EXPECT_FALSE(b.blob.get<SpriteRenderer>()->shown);
  auto* rope = b.brush.object().get<DistanceJoint2D>();
  EXPECT_TRUE(rope->enabled());
  EXPECT_EQ(rope->connectedBody(), limb.body());
  EXPECT_EQ(b.ink.traitFin.get(), &limb);
  float length = (limb.position().xy() - b.ink.encreOrigin->position().xy()).length();
  EXPECT_NEAR(b.ink.Dist, length, 0.05f);
  // The blob's clock counts up to timeToDesactive, so setting it back lengthens the link by two
  // steps for each whole unit. A Dist of 4.9 counts as 4 and adds 8 steps.
  EXPECT_EQ(b.blob.get<DestroyerManager>()->time, b.ink.count - 2 * static_cast<int>(b.ink.Dist))
      << "a longer link lasts longer";

  PlayerDirection& owner = b.rig.controller();
  owner.direction = {};
  // Clears the motion left from the hit, so that speed measured afterwards comes from the drag.
  limb.body()->setVelocity({});
  b.rig.m.steps(5);
  EXPECT_NEAR(limb.body()->velocity().y, 0, 0.5f) << "no movement, no drag";
  owner.direction = {0, 1};
  b.rig.m.steps(10);
  EXPECT_GT(limb.body()->velocity().y, 2) << "dragged along the owner's movement";
}

TEST(Pinceau, ALinkEndsWithTheStruckPartTheBlobsLifeOrTheNextThrowAndLeavesNoJoint) {
  enum class End { PartOff, PartDestroyed, Life, NextThrow };
  for (End end : {End::PartOff, End::PartDestroyed, End::Life, End::NextThrow}) {
    SCOPED_TRACE(static_cast<int>(end));
    Brush b;
    GameObject& limb = b.redLimb(5);
    b.throwRight();
    b.stepUntilOutcome();
    ASSERT_EQ(b.ink.state, Encre::kLinked);
    auto* rope = b.brush.object().get<DistanceJoint2D>();
    switch (end) {
      case End::PartOff: limb.setActive(false); break;
      case End::PartDestroyed: b.rig.m.engine.destroy(&limb); break;
      case End::Life:
        // Steps to two short of the end of the blob's life; the two steps shared by all cases then
        // finish it.
        b.rig.m.steps(b.blob.get<DestroyerManager>()->timeToDesactive - b.blob.get<DestroyerManager>()->time - 2);
        EXPECT_TRUE(b.blob.activeSelf()) << "the blob's life, lengthened by the link";
        break;
      case End::NextThrow:
        b.rig.m.steps(Pinceau::kCooldown);
        b.rig.flick({0, 0.25f});
        break;
    }
    // Two steps are enough for the link to notice that its part is gone, whether switched off or
    // destroyed, and to release the joint.
    b.rig.m.steps(2);
    EXPECT_FALSE(rope->enabled());
    EXPECT_EQ(rope->connectedBody(), nullptr);
    EXPECT_EQ(b.ink.CorpsGrab.get(), nullptr);
    EXPECT_EQ(b.blob.activeSelf(), end == End::NextThrow) << "a new throw flies afresh";
    b.rig.m.steps(40);  // nothing stepping on a dangling joint
  }
}

TEST(Pinceau, TheBlobPassesOverAnotherBlob) {
  Brush b;
  GameObject& other = b.rig.m.engine.create("Other Encre");
  other.setLayer(layer::kRedAltWeapon);
  test::addFloatingBody(other, b.brush.object().position().xy() + Vec2{5, 0});
  other.add<Encre>();
  b.throwRight();
  b.stepUntilOutcome();
  // A crate is also what an undisturbed flight gives, so the other blob caused neither a bar nor a
  // link.
  EXPECT_EQ(b.ink.state, Encre::kCrate);
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/internal/box2d.h"
#include "engine/physics/physics_world.h"
#include "test_support.h"

namespace qv {
namespace {

using Log = std::vector<std::string>;

// An empty scene with gravity and a ground box whose top is y = 0.
struct World {
  Engine engine;
  World() {
    engine.addScene("s", [](Engine& e) {
      e.physics().setGravity({0, -10});
      GameObject& ground = e.create("Ground");
      ground.setPosition({0, -0.5f, 0});
      ground.add<BoxCollider2D>(Vec2{100, 1});
    });
    engine.loadScene(0);
    engine.runFrame(0);
  }
  GameObject& box(const char* name, Vec2 at, Vec2 size = {1, 1}, Rigidbody2D::Settings s = {}) {
    GameObject& o = engine.create(name);
    o.setPosition({at.x, at.y, 0});
    o.add<Rigidbody2D>(s);
    o.add<BoxCollider2D>(size);
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
};

TEST(Bodies, MoveRequestReachesTheTargetWithGravityOffForThatStep) {
  World w;
  GameObject& o = w.box("B", {0, 5});
  Rigidbody2D& b = *o.body();
  b.movePosition({0.5f, 5});
  EXPECT_NEAR(b.position().x, 0, 1e-6);  // nothing moves before the step
  w.steps(1);
  EXPECT_NEAR(b.position().x, 0.5f, 1e-4);
  EXPECT_NEAR(b.position().y, 5, 1e-4);
  EXPECT_NEAR(o.position().x, 0.5f, 1e-4);  // the object follows its body
  EXPECT_NEAR(b.velocity().x, 25, 1e-3);     // keeps what the solver left
  // Held every step, the body stays put against gravity.
  for (int i = 0; i < 50; ++i) {
    b.movePosition({0.5f, 5});
    w.steps(1);
  }
  EXPECT_NEAR(b.position().y, 5, 1e-3);
}

TEST(Bodies, AHeldBodyPushedIntoAWallStopsAtIt) {
  World w;
  w.engine.physics().setGravity({0, 0});
  GameObject& wall = w.engine.create("Wall");
  wall.setPosition({3, 5, 0});
  wall.add<BoxCollider2D>(Vec2{1, 10});
  Rigidbody2D& hand = *w.box("Hand", {0, 5}, {0.5f, 0.5f}).body();
  for (int i = 0; i < 100; ++i) {
    hand.movePosition(hand.position() + Vec2{0.2f, 0});  // 10 units/s into the wall
    w.steps(1);
  }
  EXPECT_NEAR(hand.position().x, 2.25f, 0.05f);  // the contact wins over the request
}

TEST(Bodies, LongMovesJumpThereInsteadOfBeingClamped) {
  World w;
  Rigidbody2D& b = *w.box("B", {0, 5}).body();
  b.setVelocity({1, 0});
  b.movePosition({30, 5});
  w.steps(1);
  EXPECT_NEAR(b.position().x, 30, 0.1);
}

TEST(Bodies, FreezingPositionPinsThePoseButKeepsContacts) {
  World w;
  GameObject& pinned = w.box("Pinned", {0, 3});
  pinned.body()->setConstraints(freeze::kAll);
  GameObject& falling = w.box("Falling", {0, 6});
  w.steps(150);
  EXPECT_NEAR(pinned.body()->position().y, 3, 1e-3);
  EXPECT_NEAR(pinned.body()->rotation(), 0, 1e-3);
  EXPECT_NEAR(falling.body()->position().y, 4, 0.05);  // rests on the pinned box
  pinned.body()->setConstraints(freeze::kNone);
  w.steps(150);
  EXPECT_LT(pinned.body()->position().y, 1);
}

TEST(Bodies, AFreezeLiftedAfterTheFirstStepLeavesABodyThatTurns) {
  World w;
  GameObject& o = w.box("B", {0, 5}, {2, 0.5f});
  o.body()->setConstraints(freeze::kAll);
  w.steps(3);
  o.body()->setConstraints(freeze::kNone);
  o.body()->addAngularImpulse(1);
  w.steps(1);
  EXPECT_GT(o.body()->angularVelocity(), 1);
  EXPECT_NEAR(o.body()->mass(), 1, 1e-5);
}

// A fast continuous body stops at a thin moving plank a plain one passes through in one step; a slow
// one gets no continuous collision, which it does not need.
TEST(Bodies, ContinuousCollisionCatchesFastBodiesAndIsSpentOnlyOnThem) {
  struct Case {
    bool continuous;
    float speed;
    bool passesThrough, bullet;
  };
  for (Case c : {Case{false, 150, true, false}, Case{true, 150, false, true}, Case{true, 2, false, false}}) {
    World w;
    w.engine.physics().setGravity({0, 0});
    GameObject& plank = w.box("Plank", {5, 3}, {0.05f, 3});
    Rigidbody2D::Settings fast;
    fast.continuous = c.continuous;
    GameObject& shot = w.box("Shot", {0, 3}, {0.1f, 0.1f}, fast);
    shot.body()->setVelocity({c.speed, 0});
    w.steps(1);
    EXPECT_EQ(shot.body()->native().body->IsBullet(), c.bullet) << c.speed;
    w.steps(c.speed > 10 ? 5 : 200);
    EXPECT_EQ(shot.position().x > plank.position().x, c.passesThrough) << c.continuous << " at " << c.speed;
  }
}

TEST(Bodies, NonFiniteValuesAreRefused) {
  test::LogCapture capture;
  World w;
  Rigidbody2D& b = *w.box("B", {0, 5}).body();
  b.addForce({NAN, 0});
  b.setVelocity({INFINITY, 0});
  b.movePosition({0, NAN});
  w.steps(1);
  EXPECT_TRUE(isFinite(b.position()));
  EXPECT_TRUE(capture.contains("non-finite"));
}

TEST(Bodies, MassStaysWhenCollidersAreSwitchedOffOrScaled) {
  World w;
  Rigidbody2D::Settings s;
  s.mass = 3;
  GameObject& o = w.box("B", {0, 5}, {1, 1}, s);
  w.steps(1);
  EXPECT_NEAR(o.body()->mass(), 3, 1e-5);
  o.setLocalScale({3, 3, 1});
  w.steps(1);
  EXPECT_NEAR(o.body()->mass(), 3, 1e-5);
  o.get<BoxCollider2D>()->setEnabled(false);
  w.steps(1);
  EXPECT_NEAR(o.body()->mass(), 3, 1e-5);

  // A body built from two colliders balances on the centre of both, whatever is switched off later.
  GameObject& shin = w.box("Shin", {5, 5}, {0.2f, 1}, s);
  shin.add<CircleCollider2D>(0.3f, Vec2{0, -0.5f});
  w.steps(1);
  Vec2 centre = shin.body()->worldCenterOfMass() - shin.body()->position();
  EXPECT_LT(centre.y, -0.05f);
  shin.get<CircleCollider2D>()->setEnabled(false);
  w.steps(1);
  EXPECT_NEAR((shin.body()->worldCenterOfMass() - shin.body()->position()).y, centre.y, 1e-4);
}

TEST(Colliders, FollowTheObjectScaleIncludingZeroAndNegative) {
  World w;
  GameObject& o = w.engine.create("Zone");
  o.setPosition({0, 10, 0});
  auto& circle = o.add<CircleCollider2D>(0.5f);
  circle.setTrigger(true);
  EXPECT_FALSE(circle.overlapPoint({0.9f, 10}));
  o.setLocalScale({2, 2, 1});
  w.steps(1);
  EXPECT_TRUE(circle.overlapPoint({0.9f, 10}));
  o.setLocalScale({0, 0, 0});
  w.steps(1);
  EXPECT_FALSE(circle.live());
  circle.setRadius(-1);
  o.setLocalScale({1, 1, 1});
  w.steps(1);
  EXPECT_FALSE(circle.live());
  circle.setRadius(0.5f);
  w.steps(1);
  EXPECT_TRUE(circle.live());
}

// A saw's blade: a collider on a child object belongs to the parent's body, stretches with the child's
// scale, and its contacts reach the body's object as well as its own.
TEST(Colliders, AChildColliderIsPartOfItsParentsBodyAndReportsToIt) {
  World w;
  GameObject& handle = w.box("Handle", {0, 3}, {0.3f, 0.3f});
  handle.setRotation(90);  // the blade lies flat, its far end out to the left
  GameObject& blade = w.engine.create("Blade", &handle);
  blade.setLocalPosition({0, 0.15f, 0});
  auto& edge = blade.add<BoxCollider2D>(Vec2{0.2f, 1.0f}, Vec2{0, 0.5f});
  struct Probe : Behaviour {
    std::vector<std::string> own;
    void onCollisionEnter(const Collision& c) override { own.push_back(c.ownCollider->object().name()); }
  };
  auto& onHandle = handle.add<Probe>();
  auto& onBlade = blade.add<Probe>();
  w.steps(1);
  EXPECT_EQ(edge.attachedBody(), handle.body());
  EXPECT_TRUE(edge.overlapPoint(handle.transformPoint({0, 1.0f})));
  EXPECT_FALSE(edge.overlapPoint(handle.transformPoint({0, 3.0f})));
  blade.setLocalScale({1, 5, 1});
  w.steps(1);
  EXPECT_TRUE(edge.overlapPoint(handle.transformPoint({0, 5.0f})));  // five times longer, from its base
  w.steps(150);
  ASSERT_FALSE(onBlade.own.empty()) << "the blade met the ground";
  EXPECT_EQ(onBlade.own.front(), "Blade");
  EXPECT_NE(std::find(onHandle.own.begin(), onHandle.own.end(), "Blade"), onHandle.own.end())
      << "the handle's body hears its blade's contact";
}

TEST(Layers, MatrixFiltersAndChangesApplyToExistingPairs) {
  World w;
  w.engine.physics().setLayersCollide(8, 10, false);
  GameObject& ghost = w.box("Ghost", {0, 2});
  ghost.setLayer(8);
  w.engine.find("Ground")->setLayer(10);
  w.steps(40);
  EXPECT_LT(ghost.body()->position().y, 0);  // fell through the ground
  ghost.body()->setVelocity({0, 0});
  ghost.setPosition({0, 1, 0});
  ghost.setLayer(0);
  w.steps(60);
  EXPECT_NEAR(ghost.body()->position().y, 0.5f, 0.05);  // collides again at once
}

TEST(Joints, HingeAngleIsConnectedMinusOwnAndLimitsHold) {
  World w;
  w.engine.physics().setGravity({0, 0});
  GameObject& upper = w.box("Upper", {0, 5}, {0.2f, 1});
  upper.body()->setConstraints(freeze::kAll);
  GameObject& lower = w.box("Lower", {0, 4}, {0.2f, 1});
  auto& hinge = upper.add<HingeJoint2D>(lower.body(), Vec2{0, -0.5f});
  hinge.setUseLimits(true);
  hinge.setLimits({-30, 30});
  w.steps(1);
  EXPECT_NEAR(hinge.jointAngle(), 0, 1e-3);
  lower.body()->setAngularVelocity(200);
  w.steps(1);
  EXPECT_GT(hinge.jointAngle(), 0);  // the connected body turned counter-clockwise
  for (int i = 0; i < 60; ++i) {
    lower.body()->addTorque(50);
    w.steps(1);
  }
  EXPECT_NEAR(hinge.jointAngle(), 30, 3);
  hinge.setEnabled(false);
  hinge.setEnabled(true);  // recreated with the same reference angle
  EXPECT_NEAR(hinge.jointAngle(), lower.body()->rotation() - upper.body()->rotation(), 1e-2);
}

TEST(Effectors, PushBodiesInsideWhoseLayerIsInTheMask) {
  World w;
  w.engine.physics().setGravity({0, 0});
  GameObject& field = w.engine.create("Field");
  field.setPosition({0, 10, 0});
  field.add<CircleCollider2D>(3.0f).setTrigger(true);
  auto& push = field.add<PointEffector2D>();
  push.forceMagnitude = 50;
  push.colliderMask = 1u << 8;
  GameObject& inMask = w.box("In", {1, 10}, {0.5f, 0.5f});
  inMask.setLayer(8);
  GameObject& outMask = w.box("Out", {-1, 10}, {0.5f, 0.5f});
  outMask.setLayer(11);
  w.steps(10);
  EXPECT_GT(inMask.body()->velocity().x, 1);  // pushed away from the centre
  EXPECT_NEAR(outMask.body()->velocity().x, 0, 1e-4);
}

// A zone on a kinematic body, switched on later and shrinking every step, as a pooled effect is: its
// pairs live on through each rebuild of its shape, and end once the shape no longer reaches the body.
TEST(Effectors, AShrinkingKinematicZonePullsTheBodiesInsideUntilItNoLongerReachesThem) {
  World w;
  w.engine.physics().setGravity({0, 0});
  GameObject& zone = w.engine.create("Zone");
  zone.setPosition({0, 10, 0});
  zone.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  auto& area = zone.add<CircleCollider2D>(1.0f);
  area.setTrigger(true);
  auto& pull = zone.add<PointEffector2D>();
  pull.forceMagnitude = -50;
  zone.setActive(false);
  GameObject& box = w.box("Box", {3, 10}, {0.5f, 0.5f});
  w.steps(2);
  zone.setActive(true);
  for (int i = 0; i < 10; ++i) {
    area.setRadius(5 - 0.1f * static_cast<float>(i));  // shrinking every step
    w.steps(1);
  }
  EXPECT_LT(box.body()->velocity().x, -1);  // pulled towards the centre
  area.setRadius(0.05f);
  w.steps(1);
  Vec2 free = box.body()->velocity();
  w.steps(3);
  EXPECT_NEAR(box.body()->velocity().x, free.x, 1e-4);  // out of reach: no pull
}

TEST(Contacts, BeginCarriesPointsAndImpactVelocityThenTriggersStayAndExit) {
  World w;
  Log log;
  GameObject& ball = w.engine.create("Ball");
  ball.setPosition({0, 5, 0});
  ball.add<Rigidbody2D>();
  ball.add<CircleCollider2D>(0.5f);
  struct Probe : Behaviour {
    std::vector<Collision> hits;
    void onCollisionEnter(const Collision& c) override { hits.push_back(c); }
  };
  auto& probe = ball.add<Probe>();
  probe.setEnabled(false);  // contacts still reach it
  w.steps(100);
  ASSERT_FALSE(probe.hits.empty());
  const Collision& hit = probe.hits.front();
  EXPECT_EQ(hit.object->name(), "Ground");
  ASSERT_FALSE(hit.points.empty());
  EXPECT_NEAR(hit.points[0].y, 0, 0.05);
  // Fell 4.5 m under g = 10: about 9.5 m/s at impact, before the solver stops it.
  EXPECT_NEAR(hit.relativeSpeed(), 9.5f, 0.5f);

  GameObject& zone = w.engine.create("Zone");
  zone.setPosition({0, 0.5f, 0});
  zone.add<BoxCollider2D>(Vec2{2, 2}).setTrigger(true);
  zone.add<test::Recorder>(&log);
  w.steps(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zone:enter:Ball"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zone:stay:Ball"), 2);
  ball.setActive(false);  // the party still alive hears of it after the next step
  w.steps(1);
  EXPECT_EQ(log.back(), "Zone:exit:Ball");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zone:exit:Ball"), 1);
}

TEST(Queries, PointPicksTheColliderOnTopThenTheNewest) {
  World w;
  GameObject& back = w.engine.create("Back");
  back.setPosition({0, 10, 5});
  back.add<BoxCollider2D>(Vec2{2, 2});
  GameObject& front = w.engine.create("Front");
  front.setPosition({0, 10, -1});
  front.add<BoxCollider2D>(Vec2{2, 2}).setTrigger(true);
  GameObject& newer = w.engine.create("Newer");
  newer.setPosition({0.5f, 10, 5});
  newer.add<BoxCollider2D>(Vec2{2, 2});
  w.steps(1);
  EXPECT_EQ(&w.engine.physics().overlapPoint({0, 10})->object(), &front);
  front.get<BoxCollider2D>()->setEnabled(false);
  EXPECT_EQ(&w.engine.physics().overlapPoint({0, 10})->object(), &newer);
  EXPECT_EQ(w.engine.physics().overlapPoint({50, 50}), nullptr);
}

}  // namespace
}  // namespace qv

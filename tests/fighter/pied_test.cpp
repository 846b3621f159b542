/*
 * Rests a small box carrying Pied on a tagged floor and reads what it does to others: the vertical
 * speed of a separate body and the contact counter of a PlayerDirection. The floor tag decides the
 * outcome, so each test builds a Foot with one tag, lands it where landing is expected, then steps
 * the engine by hand and counts.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"

namespace qv {
namespace {

// A foot dropped on a floor; it holds up a separate weightless body so the hold speed reads plainly.
struct Foot {
  Engine engine;
  Pied* foot = nullptr;
  PlayerDirection* controller = nullptr;
  Rigidbody2D* held = nullptr;
  explicit Foot(const char* floorTag) {
    engine.addScene("s", [&, floorTag](Engine& e) {
      e.physics().setGravity({0, -20});
      GameObject& floor = e.create("Floor");
      floor.setTag(floorTag);
      floor.setPosition({0, -0.5f, 0});
      floor.add<BoxCollider2D>(Vec2{20, 1});
      GameObject& hand = e.create("bout");
      controller = &hand.add<PlayerDirection>();
      controller->setEnabled(false);
      GameObject& hips = e.create("Corps 2");
      hips.setPosition({5, 10, 0});
      Rigidbody2D::Settings weightless;
      weightless.gravityScale = 0;
      held = &hips.add<Rigidbody2D>(weightless);
      GameObject& shin = e.create("Pied");
      // The 0.3 box has its lower edge at 0.2 - 0.15 = 0.05, just above the floor's top at y = 0,
      // so the fall takes a few steps.
      shin.setPosition({0, 0.2f, 0});
      shin.add<Rigidbody2D>();
      shin.add<BoxCollider2D>(Vec2{0.3f, 0.3f});
      foot = &shin.add<Pied>();
      foot->rg = held;
      foot->puissanceJump = -2.5f;
      foot->DirectionJoueur = controller;
    });
    // The builder above fills the pointers, so they stay null until this load has run it.
    engine.loadScene(0);
    engine.runFrame(0);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  // Steps until the foot lands.
  void land() {
    for (int i = 0; i < 50 && !foot->haut; ++i) engine.step();
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with a foot
    // that never landed.
    ASSERT_TRUE(foot->haut);
  }
};

TEST(Feet, LandingOnTheGroundHoldsTheHipsUpForAHundredSteps) {
  Foot f("sol");
  f.land();
  EXPECT_EQ(f.controller->ColTime, Pied::kContactTime);
  f.steps(1);
  EXPECT_NEAR(f.held->velocity().y, -2.5f + 5.5f, 1e-4);
  f.steps(98);
  EXPECT_TRUE(f.foot->haut);
  // 1 + 98 steps have passed with the hold still on; these two reach 101, just past the hundred.
  f.steps(2);
  EXPECT_FALSE(f.foot->haut) << "a foot left standing stops holding until it lands again";
}

TEST(Feet, ABouncePadPushesAtItsOwnSpeedWhateverTheStandStrength) {
  Foot f("rebond");
  f.land();
  f.steps(1);
  EXPECT_NEAR(f.held->velocity().y, Pied::kBounceSpeed, 1e-4);
}

TEST(Feet, OtherSurfacesNeitherHoldNorCountAsGround) {
  Foot f("mur");
  f.steps(50);
  EXPECT_FALSE(f.foot->haut);
  EXPECT_EQ(f.controller->ColTime, 0);
}

TEST(Feet, LeavingTheGroundEndsTheHoldAndCountsAsAContact) {
  Foot f("sol");
  f.land();
  // Landing has already written kContactTime, so a different value is planted to show that leaving
  // writes it again.
  f.controller->ColTime = 3;
  f.foot->object().body()->setVelocity({0, 20});
  f.steps(2);
  EXPECT_FALSE(f.foot->haut);
  EXPECT_EQ(f.controller->ColTime, Pied::kContactTime);
}

}  // namespace
}  // namespace qv

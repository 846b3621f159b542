/*
 * Loads one fighter on a flat arena and steps the engine while the tests write the arm direction,
 * weapon push and leg states that steer its gait. Knee hinge limits and leg states are then read
 * back. Each test builds its own Legs, so forced states and settling never carry over.
 */
#include <gtest/gtest.h>

#include "content/arena.h"
#include "content/fighter_template.h"
#include "content/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "fighter/jambe.h"
#include "fighter/player_direction.h"
#include "../engine/test_support.h"

namespace qv {
namespace {

// One fighter on the floor whose arm direction the test writes: its controller is switched off.
struct Legs {
  Engine engine;
  test::LogCapture log;  // no game manager in this scene
  Legs() {
    Engine::resetStatics();
    engine.addScene("s", [](Engine& e) {
      e.physics().setGravity({0, -20});
      applyCollisionMatrix(e.physics());
      e.spawn(flatArena());
      e.spawn(fighterTemplate(FighterSide::Blue, {}), {0, 0, 0}, 0);
    });
    // Lookups by name need the loaded scene, so the arm is found and disabled only after this.
    engine.loadScene(0);
    engine.runFrame(0);
    arm().setEnabled(false);
  }
  ~Legs() { Engine::resetStatics(); }
  PlayerDirection& arm() { return *engine.find("bout")->get<PlayerDirection>(); }
  Jambe& first() { return *engine.find("Jambe")->get<Jambe>(); }
  Jambe& second() { return *engine.find("Jambe 2")->get<Jambe>(); }
  JointLimits knee(const char* shin) { return engine.find(shin)->get<HingeJoint2D>()->limits(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
};

TEST(Gait, KneeLimitsFollowTheArmAndTheLegsState) {
  struct Case {
    float armX, weaponX;
    JointLimits first, second;
  } cases[] = {
      {0, 0, {-40, 0}, {0, 40}},       // at rest each leg folds its own way
      {0.05f, 0, {-90, 0}, {-90, 0}},  // a tiny push is not a rest
      {0.5f, 0, {0, 90}, {0, 90}},
      {-0.5f, 0, {-90, 0}, {-90, 0}},
      {0, 0.2f, {0, 90}, {0, 90}},     // a weapon that drives the legs counts like the arm
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("arm " + std::to_string(c.armX) + " weapon " + std::to_string(c.weaponX));
    Legs legs;
    legs.arm().direction = {c.armX, 0};
    // The arm is shared, but each leg has its own WeaponMoove. In the last case arm 0 with weapon
    // 0.2 must give 0..90 on both knees, as arm 0.5 does.
    legs.first().WeaponMoove = legs.second().WeaponMoove = {c.weaponX, 0};
    legs.steps(1);
    EXPECT_EQ(legs.knee("Pied").min, c.first.min);
    EXPECT_EQ(legs.knee("Pied").max, c.first.max);
    EXPECT_EQ(legs.knee("Pied 2").min, c.second.min);
    EXPECT_EQ(legs.knee("Pied 2").max, c.second.max);
  }
}

TEST(Gait, LegsInTheSameStateAreSplitAfterThreeStepsByWhicheverRunsFirst) {
  Legs legs;
  legs.first().state = 1;
  legs.second().state = 1;
  // With both timers at 0 the split falls on a known step: two steps change nothing, the third
  // moves the second leg to 2.
  legs.first().time = legs.second().time = 0;
  legs.steps(2);
  EXPECT_EQ(legs.second().state, 1);
  legs.steps(1);
  EXPECT_EQ(legs.first().state, 1);
  EXPECT_EQ(legs.second().state, 2);
}

TEST(Gait, AnIdleLegNeverMovesByTheGaitWhileTheOtherWalks) {
  Legs legs;
  legs.steps(30);  // legs spread against their hips
  // State 0 is forced after the legs have settled and direction is saved before the push, so the
  // exact match at the end shows walking left it alone.
  legs.first().state = 0;
  float directionBefore = legs.first().direction;
  legs.arm().direction = {1, 0};
  legs.steps(100);
  EXPECT_EQ(legs.first().state, 0);
  EXPECT_EQ(legs.first().direction, directionBefore);
}

TEST(Gait, OnlyAPushHarderThanPointFourSwapsTheLegs) {
  for (float push : {0.3f, 0.5f}) {
    SCOPED_TRACE("push " + std::to_string(push));
    Legs legs;
    legs.steps(30);
    legs.arm().direction = {push, 0};
    // A swap is a change of the first leg's state from one step to the next.
    int swaps = 0, last = legs.first().state;
    for (int i = 0; i < 100; ++i) {
      legs.steps(1);
      if (legs.first().state != last) ++swaps, last = legs.first().state;
    }
    if (push < Jambe::kWalkPush) {
      EXPECT_EQ(swaps, 0);
    } else {
      EXPECT_GT(swaps, 0);
    }
  }
}

}  // namespace
}  // namespace qv

/*
 * Checks the canvas match chosen for several screen shapes, then steps small scenes to watch the
 * follower close on a still torso and the button's scale swing about 1.
 */
#include <gtest/gtest.h>

#include "core/button_pulse.h"
#include "core/camera_fit.h"
#include "core/camera_follow.h"
#include "tests/support/match.h"

namespace qv {
namespace {

TEST(CameraFit, WideScreensMatchHeightOthersWidth) {
  EXPECT_EQ(canvasMatchFor(2340, 1080), 1);
  EXPECT_EQ(canvasMatchFor(1920, 1080), 0);
  EXPECT_EQ(canvasMatchFor(1901, 1000), 0);  // 1.901 rounds to 1.90: not above
  EXPECT_EQ(canvasMatchFor(1906, 1000), 1);  // 1.91
  // Without a guard, 800 / 0 would be infinite in floating point and pass for a very wide screen.
  EXPECT_EQ(canvasMatchFor(800, 0), 0);
}

TEST(CameraFit, FollowerStartsAtThreeUnitsASecondPerUnitOfGapAndSlows) {
  test::Match m([](Engine& e, GameManager&) {
    GameObject& torso = e.create("Corps");
    torso.setPosition({1, 0, 0});
    e.create("Main Camera").add<CameraFollow>().Joueur = &torso;
  });
  m.steps(1);
  auto* follow = m.object("Main Camera").get<CameraFollow>();
  EXPECT_FLOAT_EQ(follow->xpos, 3);
  float last = follow->xpos;
  for (int i = 0; i < 10; ++i) {
    m.steps(1);
    // The torso stands still, so each step narrows the gap and the speed falls with it, without
    // overshooting to zero or below.
    EXPECT_LT(follow->xpos, last);
    EXPECT_GT(follow->xpos, 0);
    last = follow->xpos;
  }
}

TEST(CameraFit, ButtonPulsesAboutTenPercentInStepsOfAHundredFiftieth) {
  test::Match m([](Engine& e, GameManager&) { e.create("Go").add<ButtonPulse>(); });
  float lo = 10, hi = 0;
  float previous = 1;
  for (int i = 0; i < 200; ++i) {
    m.steps(1);
    float x = m.object("Go").localScale().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
    // The first step is skipped because previous starts as an assumed 1, not a measured scale.
    if (i > 0) {
      EXPECT_NEAR(std::abs(x - previous), 1.0f / 150, 1e-5f);
    }
    previous = x;
  }
  // The swing may turn up to one step away from its limit, 1 / 1.1 being about 0.909.
  EXPECT_NEAR(lo, 1 / 1.1f, 1.0f / 150);
  EXPECT_NEAR(hi, 1.1f, 1.0f / 150);
}

}  // namespace
}  // namespace qv

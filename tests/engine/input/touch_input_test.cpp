#include "engine/input/touch_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/platform/events.h"
#include "tests/engine/test_support.h"

namespace qv {
namespace {

const char* phaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

// "1 Began 10,20; 2 Moved 30,20 +5,0": finger, phase, position and any movement.
std::string describe(std::span<const Touch> touches) {
  std::string out;
  for (const Touch& t : touches) {
    char item[96];
    int n = std::snprintf(item, sizeof item, "%d %s %g,%g", t.fingerId, phaseName(t.phase), t.position.x, t.position.y);
    if (t.delta != Vec2{}) std::snprintf(item + n, sizeof item - static_cast<size_t>(n), " %+g,%+g", t.delta.x, t.delta.y);
    if (!out.empty()) out += "; ";
    out += item;
  }
  return out;
}

std::string frame(TouchInput& input) {
  input.beginFrame();
  return describe(input.frameTouches());
}

std::string step(TouchInput& input) {
  input.beginStep();
  return describe(input.stepTouches());
}

TEST(TouchInputTest, TapWithinOneFrameIsBeganThenEnded) {
  TouchInput input;
  input.pointerDown(1, {10, 10});
  input.pointerMove(1, {20, 10});
  input.pointerUp(1, {30, 10});
  EXPECT_EQ(frame(input), "1 Began 10,10");
  EXPECT_EQ(frame(input), "1 Ended 30,10 +20,+0");
  EXPECT_EQ(frame(input), "");
}

TEST(TouchInputTest, HeldFingerIsStationaryBetweenMoves) {
  TouchInput input;
  input.pointerDown(0, {100, 50});
  EXPECT_EQ(frame(input), "0 Began 100,50");
  EXPECT_EQ(frame(input), "0 Stationary 100,50");
  input.pointerMove(0, {104, 50});
  input.pointerMove(0, {110, 47});
  EXPECT_EQ(frame(input), "0 Moved 110,47 +10,-3");
  EXPECT_EQ(frame(input), "0 Stationary 110,47");
  input.pointerUp(0, {110, 47});
  EXPECT_EQ(frame(input), "0 Ended 110,47");
  EXPECT_EQ(frame(input), "");
}

TEST(TouchInputTest, TwoFingersKeepTheOrderOfFirstContact) {
  TouchInput input;
  input.pointerDown(2, {50, 50});
  input.pointerDown(1, {10, 10});
  EXPECT_EQ(frame(input), "2 Began 50,50; 1 Began 10,10");
  input.pointerUp(2, {55, 50});
  input.pointerDown(3, {70, 70});
  EXPECT_EQ(frame(input), "2 Ended 55,50 +5,+0; 1 Stationary 10,10; 3 Began 70,70");
  EXPECT_EQ(frame(input), "1 Stationary 10,10; 3 Stationary 70,70");
  // The same finger lifting and landing again between builds is two touches.
  input.pointerUp(1, {10, 10});
  input.pointerDown(1, {90, 90});
  EXPECT_EQ(frame(input), "1 Ended 10,10; 3 Stationary 70,70; 1 Began 90,90");
}

TEST(TouchInputTest, StepViewSeesEachBeganAndEndedOnceWhateverTheStepsPerFrame) {
  TouchInput input;
  input.pointerDown(1, {10, 10});
  // A frame with two steps.
  EXPECT_EQ(frame(input), "1 Began 10,10");
  EXPECT_EQ(step(input), "1 Began 10,10");
  EXPECT_EQ(step(input), "1 Stationary 10,10");
  // A frame with no step: the step view keeps the end for the next step.
  input.pointerMove(1, {12, 10});
  input.pointerUp(1, {15, 10});
  EXPECT_EQ(frame(input), "1 Ended 15,10 +5,+0");
  EXPECT_EQ(frame(input), "");
  EXPECT_EQ(step(input), "1 Ended 15,10 +5,+0");
  EXPECT_EQ(step(input), "");
  // A tap between two steps of one frame reaches both views once.
  input.pointerDown(4, {30, 30});
  input.pointerUp(4, {30, 30});
  EXPECT_EQ(step(input), "4 Began 30,30");
  EXPECT_EQ(step(input), "4 Ended 30,30");
  EXPECT_EQ(frame(input), "4 Began 30,30");
  EXPECT_EQ(frame(input), "4 Ended 30,30");
}

// While the game stands still only frames run: the touches made then (the tap that closes a panel, a
// finger still on it) are forgotten by the step view when it goes on, whole strokes; a finger the steps
// already knew keeps its stroke.
TEST(TouchInputTest, TheStepViewForgetsTouchesItNeverSawBegin) {
  TouchInput input;
  input.pointerDown(1, {10, 10});
  EXPECT_EQ(step(input), "1 Began 10,10");
  input.pointerDown(2, {50, 50});
  input.pointerUp(2, {50, 50});
  input.pointerDown(3, {70, 70});
  input.pointerUp(1, {12, 10});
  EXPECT_EQ(frame(input), "1 Began 10,10; 2 Began 50,50; 3 Began 70,70");
  input.forgetUnseenInSteps();
  input.pointerMove(3, {75, 70});
  EXPECT_EQ(step(input), "1 Ended 12,10 +2,+0");
  input.pointerUp(3, {75, 70});
  EXPECT_EQ(step(input), "");
  EXPECT_EQ(frame(input), "1 Ended 12,10 +2,+0; 2 Ended 50,50; 3 Ended 75,70 +5,+0") << "the frames saw them all";
}

TEST(TouchInputTest, TouchesThatStartOffScreenAreDroppedWithTheirStrokes) {
  test::LogCapture log;
  LogLevel was = logLevel();
  setLogLevel(LogLevel::Debug);
  TouchInput input;
  input.setScreenSize(200, 100);
  input.pointerDown(1, {250, 50});
  input.pointerDown(2, {20, 20});
  input.pointerMove(1, {150, 50});  // slides onto the screen: still dropped
  input.pointerUp(1, {150, 50});
  input.pointerDown(3, {-1, 50});
  setLogLevel(was);

  EXPECT_EQ(frame(input), "2 Began 20,20");
  EXPECT_EQ(step(input), "2 Began 20,20");
  EXPECT_TRUE(log.contains("finger 1"));
  EXPECT_TRUE(log.contains("outside the screen"));
  // Finger 1 is free again once its dropped stroke ended.
  input.pointerDown(1, {150, 50});
  EXPECT_EQ(frame(input), "2 Stationary 20,20; 1 Began 150,50");
}

TEST(TouchInputTest, FocusLossCancelsEveryLiveTouchOnce) {
  TouchInput input;
  input.pointerDown(1, {10, 10});
  input.pointerDown(2, {20, 20});
  EXPECT_EQ(frame(input), "1 Began 10,10; 2 Began 20,20");
  input.pointerMove(2, {25, 20});
  input.pointerDown(3, {30, 30});  // never reported before the loss: it just vanishes
  PlatformEvent lost;
  lost.type = PlatformEventType::FocusLost;
  EXPECT_TRUE(input.handle(lost));

  EXPECT_EQ(frame(input), "1 Canceled 10,10; 2 Canceled 25,20 +5,+0");
  EXPECT_EQ(frame(input), "");
  // The step view had seen none of them: nothing to cancel there.
  EXPECT_EQ(step(input), "");
  EXPECT_EQ(input.fingersDown(), 0);
  // Late moves and ups of the forgotten fingers do nothing; fingers work again afterwards.
  input.pointerMove(1, {11, 10});
  input.pointerUp(2, {25, 20});
  input.pointerDown(1, {40, 40});
  EXPECT_EQ(frame(input), "1 Began 40,40");
}

}  // namespace
}  // namespace qv

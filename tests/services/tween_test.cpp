/*
 * Checks tweens from the bottom up: the easing curves against formulas written out separately,
 * then the timing rules for delay and looping, then tweens moving a real object, and last the
 * helper components that start tweens when their object is enabled. The object tests step an
 * engine by fixed frame times, so the expected positions can be worked out by hand. The move
 * helper also has a static play-once flag shared by its instances, which tests reset before
 * relying on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "engine/object.h"
#include "services/tween.h"
#include "services/tween_helpers.h"

namespace qv {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The textbook curves, written out here on their own so the library is checked against them.
double expected(Ease curve, double t) {
  const double s = 1.70158;
  switch (curve) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: return 1 - std::pow(1 - t, 3);
    case Ease::CubicInOut: return t < 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3);
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::ExpoIn: return std::pow(2, 10 * (t - 1));
    case Ease::ExpoOut: return 1 - std::pow(2, -10 * t);
    // Dips below zero before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about
    // -0.088.
    case Ease::BackIn: return t * t * ((s + 1) * t - s);
    case Ease::BackOut: return 1 + std::pow(t - 1, 2) * ((s + 1) * (t - 1) + s);
    case Ease::ElasticOut: return std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * kPi / 0.3) + 1;
    // Four arcs of the same parabola, each shifted along and raised to meet the next. At t = 0.5
    // the second applies: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    case Ease::BounceOut: {
      const double n = 7.5625, d = 2.75;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
      if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
      return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
    }
  }
  // Reached by a curve that has no case above. The test loops up to kEaseCount, so a newly added
  // curve fails against -1 until its formula is written here.
  return -1;
}

TEST(Easing, EveryCurveFollowsItsFormulaAndEndsExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    auto curve = static_cast<Ease>(i);
    for (double t : {0.1, 0.25, 0.5, 0.75, 0.9})
      EXPECT_NEAR(ease(curve, static_cast<float>(t)), expected(curve, t), 1e-4) << easeName(curve) << " at " << t;
    // The ends are checked exactly and not against the formulas, as some miss them: ExpoIn gives
    // 2^-10, about 0.001, at t = 0. The library has to pin both ends and hold them outside the
    // range.
    EXPECT_EQ(ease(curve, 0), 0) << easeName(curve);
    EXPECT_EQ(ease(curve, 1), 1) << easeName(curve);
    EXPECT_EQ(ease(curve, -0.5f), 0) << easeName(curve) << " before its start";
    EXPECT_EQ(ease(curve, 1.5f), 1) << easeName(curve) << " after its end";
  }
}

TEST(TweenTiming, DelayOnceLoopAndPingPong) {
  struct Case {
    LoopType loop;
    double elapsed;
    float along;
    bool finished;
  };
  // One second of travel after half a second of delay.
  const Case cases[] = {
      {LoopType::None, 0.25, 0, false},    {LoopType::None, 0.75, 0.25f, false}, {LoopType::None, 1.5, 1, true},
      {LoopType::None, 9, 1, true},        {LoopType::Loop, 1.75, 0.25f, false}, {LoopType::Loop, 3.0, 0.5f, false},
      {LoopType::PingPong, 1.25, 0.75f, false}, {LoopType::PingPong, 1.75, 0.75f, false},
      {LoopType::PingPong, 2.5, 0, false}, {LoopType::PingPong, 3.0, 0.5f, false},
  };
  for (const Case& c : cases) {
    TweenTiming timing{1, 0.5f, Ease::Linear, c.loop};
    // The delay is taken off first. At 1.75 s that leaves 1.25 s: a loop is 0.25 into its second
    // run, and a ping-pong is 0.25 into the way back, so at 0.75.
    EXPECT_NEAR(timing.progress(c.elapsed), c.along, 1e-5) << static_cast<int>(c.loop) << " at " << c.elapsed;
    EXPECT_EQ(timing.finished(c.elapsed), c.finished) << static_cast<int>(c.loop) << " at " << c.elapsed;
  }
  TweenTiming eased{2, 0, Ease::QuadIn, LoopType::PingPong};
  // Three seconds of a two-second travel is halfway back, 0.5 along, and squaring that gives 0.25.
  EXPECT_NEAR(eased.progress(3.0), 0.25, 1e-5) << "the way back is eased too";
}

// A one-object scene; frames of 0.1 s drive the tweens.
struct Stage {
  Engine engine;
  GameObject* thing = nullptr;
  explicit Stage(std::function<void(GameObject&)> build = {}) {
    // The scene builder keeps this and fills in thing when the scene loads, so a Stage must stay
    // where it was constructed.
    engine.addScene("s", [this, build](Engine& e) {
      thing = &e.create("Thing");
      thing->setLocalPosition({1, 2, 5});
      // Runs while the scene is being built, so a helper's fields are set before the first frame.
      if (build) build(*thing);
    });
    engine.loadScene(0);
    // A frame of zero length lets the objects start without moving any tween on.
    engine.runFrame(0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(0.1);
  }
};

TEST(Tweener, MovesScalesAndTurnsAlongTheCurveAndStopsAtTheEnd) {
  Stage stage;
  GameObject& o = *stage.thing;
  moveTo(o, {5, 2}, true, {1, 0, Ease::QuadIn});
  // Starts at 3 and travels back to the scale the object had, 1, so it passes 2 at half time.
  scaleFrom(o, {3, 3}, {1, 0, Ease::Linear});
  EXPECT_FLOAT_EQ(o.localScale().x, 3) << "a from tween jumps to its target at once";
  rotateTo(o, 90, {2, 0, Ease::Linear});
  // Half a second in, the eased move is 0.5^2 = 0.25 of the way, and the two-second turn is a
  // quarter done: 22.5 degrees.
  stage.frames(5);
  EXPECT_NEAR(o.localPosition().x, 1 + 4 * 0.25, 1e-4);
  EXPECT_FLOAT_EQ(o.localPosition().z, 5) << "depth is kept";
  EXPECT_NEAR(o.localScale().x, 2, 1e-4);
  EXPECT_NEAR(o.localRotation(), 22.5, 1e-3);
  // At 1.5 s the one-second tweens have ended and hold their targets, while the turn goes on at 75
  // percent. The channels finish independently on one Tweener.
  stage.frames(10);
  EXPECT_FLOAT_EQ(o.localPosition().x, 5);
  EXPECT_FLOAT_EQ(o.localScale().x, 1);
  EXPECT_NEAR(o.localRotation(), 67.5, 1e-3);
  EXPECT_FALSE(o.get<Tweener>()->running(TweenChannel::Move));
  EXPECT_TRUE(o.get<Tweener>()->running(TweenChannel::Rotate));
}

TEST(Tweener, RunsWhileTheGameIsPaused) {
  Stage stage;
  // Tweens go by the frame's real time, not the scaled one; otherwise menus could not animate over
  // a stopped game.
  stage.engine.setTimeScale(0);
  moveTo(*stage.thing, {11, 2}, true, {1, 0, Ease::Linear});
  stage.frames(5);
  EXPECT_NEAR(stage.thing->localPosition().x, 6, 1e-4);
}

TEST(TweenHelpers, ScalePopsInFromATenthEachTimeItIsEnabled) {
  TweenScaleHelper* helper = nullptr;
  Stage stage([&](GameObject& o) {
    helper = &o.add<TweenScaleHelper>();
    helper->EndPoint = {2, 2, 1};
    helper->time = 0.5f;
  });
  stage.frames(10);
  EXPECT_FLOAT_EQ(stage.thing->localScale().x, 2);
  stage.thing->setActive(false);
  // Hiding the object already puts the small scale back, so it is not seen at full size when shown
  // again.
  EXPECT_FLOAT_EQ(stage.thing->localScale().x, 0.1f);
  stage.thing->setActive(true);
  stage.frames(1);
  // One frame of 0.1 s is a fifth of the half second: 0.1 + 1.9 * 0.2 = 0.48.
  EXPECT_NEAR(stage.thing->localScale().x, 0.1 + 1.9 * 0.2, 1e-4);
}

TEST(TweenHelpers, MoveStartsFromItsStartPointAndPlayOnceWaits) {
  Engine::resetStatics();
  // Marks the shared once-only routine as already used, so that the play-once half below shows a
  // helper that no longer gets it.
  TweenMoveHelper::playTweenForOnce = false;
  TweenMoveHelper* helper = nullptr;
  Stage stage([&](GameObject& o) {
    helper = &o.add<TweenMoveHelper>();
    helper->startPos = {0, 0, 5};
    helper->EndPoint = {10, 0, 0};
  });
  stage.frames(5);
  EXPECT_NEAR(stage.thing->localPosition().x, 5, 1e-4) << "from the start point, not from where it stood";
  stage.thing->setActive(false);
  // Changed while the object is hidden, since the helper acts on it when it is enabled again.
  helper->playOnce = true;
  stage.thing->setLocalPosition({3, 0, 5});
  stage.thing->setActive(true);
  stage.frames(20);
  EXPECT_FLOAT_EQ(stage.thing->localPosition().x, 0) << "play-once: reset to the start, no tween";
}

TEST(TweenHelpers, OnlyTheFirstMoveHelperToUpdatePlaysTheOnceRoutine) {
  // Brings the shared flag back to true, whatever an earlier test left in it.
  Engine::resetStatics();
  ASSERT_TRUE(TweenMoveHelper::playTweenForOnce);
  std::vector<GameObject*> things;
  Engine engine;
  engine.addScene("s", [&](Engine& e) {
    for (int i = 0; i < 2; ++i) {
      GameObject& o = e.create("Thing");
      auto& helper = o.add<TweenMoveHelper>();
      helper.playOnce = true;
      helper.EndPoint = {4, 0, 0};
      things.push_back(&o);
    }
  });
  engine.loadScene(0);
  engine.runFrame(0);
  EXPECT_FALSE(TweenMoveHelper::playTweenForOnce);
  float farthest = 0;
  // 150 frames of 0.02 s cover three seconds, enough for the whole round trip. The farthest point
  // is kept on the way, as the end position alone could not tell a return from never having moved.
  for (int i = 0; i < 150; ++i) {  // out, the wait, and back
    engine.runFrame(0.02);
    farthest = std::max(farthest, things[0]->position().x);
    ASSERT_FLOAT_EQ(things[1]->position().x, 0) << "the second stays";
  }
  EXPECT_GT(farthest, 3.5f) << "the first one goes out";
  EXPECT_NEAR(things[0]->position().x, 0, 1e-4);
}

}  // namespace
}  // namespace qv

/*
 * Plays a seeded monkey on the demo scene and checks that its input can be repeated and that real
 * hands could make it. The helper sets up an engine, then alternates one call of the monkey with
 * one engine frame and keeps the events frame by frame. The first test compares whole recordings
 * from fresh engines. The second walks one long recording through a small model of fingers, keys
 * and pads that refuses impossible orders, and counts what occurred.
 */
#include "app/monkey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "app/demo_scene.h"
#include "app/screen_rect.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/events.h"
#include "engine/random.h"
#include "engine/scene/screen.h"

namespace qv {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct DemoRun {
  Engine engine;
  DemoRun() {
    setLogLevel(LogLevel::Error);
    Screen::setSize(kWidth, kHeight);
    addDemoScene(engine);
    engine.loadScene(0);
    engine.runFrame(0);
  }
  ~DemoRun() { setLogLevel(LogLevel::Info); }
  // The monkey's touches over `frames` frames, each frame's list after the one before.
  std::vector<std::vector<InputEvent>> play(uint64_t seed, int frames) {
    Monkey monkey(seed, kWidth, kHeight);
    std::vector<std::vector<InputEvent>> all;
    for (int i = 0; i < frames; ++i) {
      // A list is added even for a frame that stays quiet, so the index in the result is the frame
      // number.
      all.emplace_back();
      monkey.beforeFrame(engine, all.back());
      engine.runFrame(1.0 / 60);
    }
    return all;
  }
};

TEST(Monkey, ASeedAlwaysPlaysTheSameTouchesAndLeavesTheGameGeneratorAlone) {
  gameRandom().reseed(9);
  // A copy taken before the run: equal next numbers from both show that nothing drew from the
  // shared generator during the 3000 frames.
  Random before = gameRandom();
  // The temporary lives until the end of this statement, so the later plays start from a new
  // engine and not from where this one left off.
  auto first = DemoRun().play(4, 3000);
  EXPECT_EQ(before.next(), gameRandom().next()) << "the monkey drew from the game's generator";
  EXPECT_EQ(DemoRun().play(4, 3000), first);
  EXPECT_NE(DemoRun().play(5, 3000), first);
}

// What a player's hands can do: a finger goes down before it moves or lifts, a key is let go only after
// it was pressed, a pad speaks only while plugged in and its stick stays in its travel.
TEST(Monkey, InputIsWhatHandsCanDoAndCoversTouchesKeysAndPads) {
  DemoRun run;
  ScreenRect ground;
  ASSERT_TRUE(screenRectOf(run.engine, *run.engine.find("Ground"), ground));
  std::map<int, bool> down, keyHeld;
  std::map<std::pair<int, int>, bool> padHeld;
  // Pads are numbered from 1, so slot 0 stays unused.
  bool plugged[kMaxPads + 1] = {};
  int downs = 0, taps = 0, moves = 0, cancels = 0, escapes = 0, onGround = 0, mostFingers = 0;
  int padSticks = 0, padButtons = 0, padsPulled = 0;
  std::set<std::pair<int, char>> keys;
  for (const auto& frame : run.play(21, 20000)) {
    for (const InputEvent& e : frame) {
      switch (e.kind) {
        case InputKind::Down:
          ASSERT_FALSE(down[e.finger]) << "finger " << e.finger << " went down twice";
          ASSERT_TRUE(e.x >= 0 && e.y >= 0 && e.x < kWidth && e.y < kHeight) << e.x << "," << e.y;
          down[e.finger] = true;
          ++downs;
          onGround += e.x >= ground.min.x && e.x <= ground.max.x && e.y >= ground.min.y && e.y <= ground.max.y;
          break;
        case InputKind::Move:
        case InputKind::Up:
          ASSERT_TRUE(down[e.finger]) << "finger " << e.finger << " moved or lifted without being down";
          if (e.kind == InputKind::Up) down[e.finger] = false;
          moves += e.kind == InputKind::Move;
          break;
        case InputKind::Cancel:
          // A cancel lets go of fingers, keys and pad buttons at once, so an Up or KeyUp for one
          // of them afterwards fails. The pads stay plugged in.
          down.clear();
          keyHeld.clear();
          padHeld.clear();
          ++cancels;
          break;
        case InputKind::KeyDown:
          // Letters share one key code, so the character is mixed in: 'a' (97) and 'd' (100) give
          // code * 256 + 97 and code * 256 + 100, two separate entries.
          ASSERT_FALSE(keyHeld[e.code * 256 + e.character]) << "key " << e.code << " pressed twice";
          keyHeld[e.code * 256 + e.character] = true;
          keys.insert({e.code, e.character});
          escapes += e.code == static_cast<int>(Key::Back);
          break;
        case InputKind::KeyUp:
          ASSERT_TRUE(keyHeld[e.code * 256 + e.character]) << "key " << e.code << " let go without a press";
          keyHeld[e.code * 256 + e.character] = false;
          break;
        case InputKind::PadAdded:
        case InputKind::PadRemoved:
          ASSERT_TRUE(e.finger >= 1 && e.finger <= kMaxPads) << "pad " << e.finger;
          ASSERT_NE(plugged[e.finger], e.kind == InputKind::PadAdded) << "pad " << e.finger << " plugged in or out twice";
          // Held buttons are not forgotten when the pad goes, so one still down at that point has
          // to be let go after the pad is back, or cleared by a cancel, before it can be pressed
          // again.
          plugged[e.finger] = e.kind == InputKind::PadAdded;
          padsPulled += e.kind == InputKind::PadRemoved;
          break;
        case InputKind::PadStick:
          ASSERT_TRUE(plugged[e.finger]) << "pad " << e.finger << " pushed while not plugged in";
          ASSERT_TRUE(std::abs(e.x) <= 1 && std::abs(e.y) <= 1) << e.x << "," << e.y;
          ++padSticks;
          break;
        case InputKind::PadDown:
        case InputKind::PadUp: {
          ASSERT_TRUE(plugged[e.finger]) << "pad " << e.finger << " pressed while not plugged in";
          bool& held = padHeld[std::make_pair(e.finger, e.code)];
          // One comparison covers both directions: a press needs held to be false, a release needs
          // it to be true.
          ASSERT_EQ(held, e.kind == InputKind::PadUp) << "pad button " << e.code << " pressed twice or let go unpressed";
          held = e.kind == InputKind::PadDown;
          padButtons += e.kind == InputKind::PadDown;
          break;
        }
        case InputKind::Resize: FAIL() << "the monkey never resizes";
      }
      int fingers = 0;
      for (auto& [finger, isDown] : down) fingers += isDown;
      mostFingers = std::max(mostFingers, fingers);
    }
    // A down and an up of one finger in the same frame is a tap.
    for (size_t i = 0; i + 1 < frame.size(); ++i)
      taps += frame[i].kind == InputKind::Down && frame[i + 1].kind == InputKind::Up && frame[i].finger == frame[i + 1].finger;
  }
  EXPECT_GT(taps, 0);
  EXPECT_GT(moves, 1000);
  EXPECT_GT(cancels, 0);
  EXPECT_GT(escapes, 0);
  EXPECT_EQ(mostFingers, 2);
  EXPECT_GE(keys.size(), 8u) << "arrows, W A S D, Enter and Escape all get pressed";
  EXPECT_GT(padSticks, 100);
  EXPECT_GT(padButtons, 10);
  EXPECT_GT(padsPulled, 0);
  // Aimed taps find the ground, a thin strip of the screen, far more often than chance would.
  float strip = (std::min(ground.max.y, static_cast<float>(kHeight)) - std::max(ground.min.y, 0.0f)) / kHeight;
  // With a strip 36 pixels high, the share is 36 / 720 = 0.05, and more than 15% of the touches
  // must land on it. The width is left out, so the share is at least what even chance would give.
  EXPECT_GT(onGround, 3 * strip * downs) << downs << " touches, " << onGround << " on the ground";
}

}  // namespace
}  // namespace qv

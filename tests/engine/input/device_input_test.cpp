/*
 * Feeds hand-made platform events to the device input and checks what it reports. Held keys,
 * sticks and connections change as soon as an event is handled, while presses from keys and pads
 * share one queue that becomes visible at the next beginFrame and is replaced at the one after.
 */
#include "engine/input/device_input.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

PlatformEvent key(PlatformEventType type, Key k, char c = 0) {
  PlatformEvent e;
  e.type = type;
  e.key = k;
  e.character = c;
  return e;
}

// Stick events use only the position and button events only the button, so the defaults fill
// whatever a call leaves out.
PlatformEvent pad(PlatformEventType type, int number, Vec2 stick = {}, PadButton button = PadButton::South) {
  PlatformEvent e;
  e.type = type;
  e.pad = number;
  e.position = stick;
  e.button = button;
  return e;
}

TEST(DeviceInput, KeysAreHeldFromPressToReleaseAndEachPressIsReportedInOneFrame) {
  DeviceInput in;
  in.handle(key(PlatformEventType::KeyPressed, Key::Character, 'w'));
  in.handle(key(PlatformEventType::KeyPressed, Key::Up));
  // Held state needs no beginFrame, unlike the list of presses below.
  EXPECT_TRUE(in.held('w'));
  EXPECT_TRUE(in.held(Key::Up));
  EXPECT_FALSE(in.held('s'));
  EXPECT_TRUE(in.framePresses().empty()) << "presses wait for the next frame";
  in.beginFrame();
  ASSERT_EQ(in.framePresses().size(), 2u);
  EXPECT_EQ(in.framePresses()[0].character, 'w');
  EXPECT_EQ(in.framePresses()[1].key, Key::Up);
  in.handle(key(PlatformEventType::KeyReleased, Key::Character, 'w'));
  in.beginFrame();
  EXPECT_TRUE(in.framePresses().empty()) << "a release is no press, and last frame's presses are gone";
  EXPECT_FALSE(in.held('w'));
  EXPECT_TRUE(in.held(Key::Up));
}

TEST(DeviceInput, PadsComeAndGoAndFocusLossLetsEverythingGo) {
  DeviceInput in;
  in.handle(pad(PlatformEventType::PadStick, 1, {1, 0}));  // not plugged in yet: ignored
  EXPECT_EQ(in.padStick(1).x, 0);
  in.handle(pad(PlatformEventType::PadAdded, 2));
  EXPECT_TRUE(in.padConnected(2));
  EXPECT_FALSE(in.padConnected(1));
  // Each axis is clamped alone: x goes from 3 to 1 while y stays -0.5. Scaling the whole vector to
  // length 1 would have changed y too.
  in.handle(pad(PlatformEventType::PadStick, 2, {3, -0.5f}));
  EXPECT_EQ(in.padStick(2).x, 1) << "clamped to the stick's range";
  EXPECT_EQ(in.padStick(2).y, -0.5f);
  in.handle(pad(PlatformEventType::PadButtonDown, 2, {}, PadButton::Start));
  in.handle(pad(PlatformEventType::PadButtonDown, 3, {}, PadButton::Start));  // no such pad
  in.beginFrame();
  // The Start press from unplugged pad 3 was dropped, so only pad 2's is left.
  ASSERT_EQ(in.framePresses().size(), 1u);
  EXPECT_TRUE(in.framePresses()[0].fromPad);
  EXPECT_EQ(in.framePresses()[0].pad, 2);

  in.handle(key(PlatformEventType::KeyPressed, Key::Left));
  PlatformEvent lost;
  lost.type = PlatformEventType::FocusLost;
  // The result tells whether the event was one this class deals with; the pointer event at the end
  // gives false.
  EXPECT_TRUE(in.handle(lost));
  EXPECT_FALSE(in.held(Key::Left));
  // Losing focus centres the stick but leaves the pad connected, so it works again without a new
  // PadAdded.
  EXPECT_EQ(in.padStick(2).length(), 0);
  EXPECT_TRUE(in.padConnected(2));

  // Focus loss had already zeroed the stick, so it is pushed again to give the removal something
  // to clear.
  in.handle(pad(PlatformEventType::PadStick, 2, {0, 1}));
  in.handle(pad(PlatformEventType::PadRemoved, 2));
  EXPECT_FALSE(in.padConnected(2));
  EXPECT_EQ(in.padStick(2).length(), 0) << "a pulled pad pushes nothing";
  EXPECT_FALSE(in.handle(pad(PlatformEventType::PointerDown, 0)));
}

}  // namespace
}  // namespace qv

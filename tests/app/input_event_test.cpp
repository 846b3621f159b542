#include "app/input_event.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/platform/events.h"

namespace qv {
namespace {

// Keys and pads reach the engine the same way whether they come from the window or a replay, and a
// lost focus lets go of everything.
TEST(InputEvent, KeysAndPadsFromTheWindowReachTheEngineAndFocusLossLetsThemGo) {
  Engine engine;
  auto fromWindow = [&](PlatformEvent e) {
    std::optional<InputEvent> input = inputOf(e);
    ASSERT_TRUE(input.has_value());
    applyInput(engine, *input);
  };
  PlatformEvent key;
  key.type = PlatformEventType::KeyPressed;
  key.key = Key::Character;
  key.character = 'a';
  fromWindow(key);
  PlatformEvent added;
  added.type = PlatformEventType::PadAdded;
  added.pad = 1;
  fromWindow(added);
  PlatformEvent stick;
  stick.type = PlatformEventType::PadStick;
  stick.pad = 1;
  stick.position = {0.5f, -0.75f};
  fromWindow(stick);
  EXPECT_TRUE(engine.devices().held('a'));
  EXPECT_TRUE(engine.devices().padConnected(1));
  EXPECT_EQ(engine.devices().padStick(1), (Vec2{0.5f, -0.75f}));

  PlatformEvent lost;
  lost.type = PlatformEventType::FocusLost;
  fromWindow(lost);
  EXPECT_FALSE(engine.devices().held('a'));
  EXPECT_EQ(engine.devices().padStick(1), (Vec2{}));
}

}  // namespace
}  // namespace qv

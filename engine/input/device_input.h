// The keyboard and the game controllers, as the game reads them. Held keys and the pads' left
// sticks can be read at any time; presses (of keys and of pad buttons) are gathered into a frame view
// at the start of each frame, so each one is reported in exactly one frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/platform/events.h"

namespace qv {

// One key or pad button that went down.
struct DevicePress {
  bool fromPad = false;
  Key key = Key::Back;  // keys
  char character = 0;   // Key::Character
  int pad = 0;          // pad buttons
  PadButton button = PadButton::South;
};

class DeviceInput {
 public:
  // Takes key, pad and focus-lost events; returns whether the event was one of them.
  bool handle(const PlatformEvent& event);

  bool held(Key key) const;
  bool held(char character) const;
  bool padConnected(int pad) const;
  // The pad's left stick, each axis -1 to 1, y up; zero for a pad that is not there.
  Vec2 padStick(int pad) const;

  // Focus lost: nothing is held any more, so no key stays down while the window is away.
  void releaseAll();

  void beginFrame();
  std::span<const DevicePress> framePresses() const { return frame_; }

 private:
  struct Pad {
    bool connected = false;
    Vec2 stick;
  };
  static int slotOf(Key key, char character);
  Pad* pad(int number);

  uint64_t heldKeys_ = 0;
  std::array<Pad, kMaxPads> pads_{};
  std::vector<DevicePress> pending_, frame_;
};

}  // namespace qv

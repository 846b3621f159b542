// What the window reports, with no SDL types: the host reads these once a frame.
#pragma once

#include "engine/math.h"

namespace qv {

enum class PlatformEventType {
  Quit,
  FocusLost,
  FocusGained,
  Minimized,
  Restored,
  Resized,
  KeyPressed,
  KeyReleased,
  PointerDown,
  PointerMove,
  PointerUp,
  PadAdded,
  PadRemoved,
  PadStick,
  PadButtonDown,
  PadButtonUp,
};

enum class Key {
  Back,              // Escape, or the phone's back button
  ToggleFullscreen,  // F11
  Character,         // a letter or digit
  Up,
  Down,
  Left,
  Right,
  Enter,
};

// A game controller's buttons the game listens to, by place (South is A on most pads).
enum class PadButton { South, Back, Start, Up, Down, Left, Right };

// Pads are numbered from 1 in the order they were plugged in; a removed pad's number is free again.
inline constexpr int kMaxPads = 4;

struct PlatformEvent {
  PlatformEventType type = PlatformEventType::Quit;
  // Pointer events: 0 is the mouse, real fingers are 1, 2, ... for as long as they touch.
  int finger = 0;
  // Pointer events: window pixels, origin bottom left, y up.
  Vec2 position;
  // Resized: the new drawable size in pixels.
  int width = 0, height = 0;
  // KeyPressed, KeyReleased.
  Key key = Key::Back;
  char character = 0;  // lower case, for Key::Character
  // Pad events: the pad's number, 1 to kMaxPads.
  int pad = 0;
  // PadStick: the left stick, each axis -1 to 1, y up (in `position`).
  // PadButtonDown, PadButtonUp.
  PadButton button = PadButton::South;
};

}  // namespace qv

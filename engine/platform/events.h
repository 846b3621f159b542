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
  PointerDown,
  PointerMove,
  PointerUp,
};

enum class Key {
  Back,              // Escape, or the phone's back button
  ToggleFullscreen,  // F11
  Character,         // a letter or digit, for debugging keys
};

struct PlatformEvent {
  PlatformEventType type = PlatformEventType::Quit;
  // Pointer events: 0 is the mouse, real fingers are 1, 2, ... for as long as they touch.
  int finger = 0;
  // Pointer events: window pixels, origin bottom left, y up.
  Vec2 position;
  // Resized: the new drawable size in pixels.
  int width = 0, height = 0;
  // KeyPressed.
  Key key = Key::Back;
  char character = 0;  // lower case, for Key::Character
};

}  // namespace qv

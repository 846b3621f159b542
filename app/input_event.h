// One thing a player's fingers, keys or pads (or the window) did, as the host hands it to the engine.
// Scripts, the window and the monkey all speak this, so a recording can keep every input of a run in
// one list.
#pragma once

#include <optional>

namespace qv {

class Engine;
struct PlatformEvent;

enum class InputKind { Down, Move, Up, Cancel, Resize, KeyDown, KeyUp, PadAdded, PadRemoved, PadStick, PadDown, PadUp };

struct InputEvent {
  InputKind kind = InputKind::Down;
  int finger = 0;      // the touch's finger; the pad's number for pad events
  float x = 0, y = 0;  // screen pixels for touches; the new width and height for a resize; a pad's stick
  int code = 0;        // the Key of a key event, the PadButton of a pad button
  char character = 0;  // Key::Character's letter or digit
  bool operator==(const InputEvent&) const = default;
};

// Gives the event to the engine's touches (and, for a resize, to the screen size).
void applyInput(Engine& engine, const InputEvent& event);

// The touch, key, pad, focus loss or resize a window event stands for; nothing for its other events.
std::optional<InputEvent> inputOf(const PlatformEvent& event);

}  // namespace qv

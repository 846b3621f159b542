// One thing a player's fingers (or the window) did, as the host hands it to the engine. Scripts, the
// window and the monkey all speak this, so a recording can keep every touch of a run in one list.
#pragma once

#include <optional>

namespace qv {

class Engine;
struct PlatformEvent;

enum class InputKind { Down, Move, Up, Cancel, Resize };

struct InputEvent {
  InputKind kind = InputKind::Down;
  int finger = 0;
  float x = 0, y = 0;  // screen pixels for touches; the new width and height for a resize
  bool operator==(const InputEvent&) const = default;
};

// Gives the event to the engine's touches (and, for a resize, to the screen size).
void applyInput(Engine& engine, const InputEvent& event);

// The touch, focus loss or resize a window event stands for; nothing for the window's other events.
std::optional<InputEvent> inputOf(const PlatformEvent& event);

}  // namespace qv

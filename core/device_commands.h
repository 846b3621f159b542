// What a key or pad button press asks of the game's screens: move the focus, take the focused
// choice, go back, or pause. The menu and the fight's pause panel read presses through this.
#pragma once

#include "engine/math.h"

namespace qv {

struct DevicePress;

enum class Command { None, Navigate, Activate, Back, Pause };

struct DeviceCommand {
  Command command = Command::None;
  Vec2 direction;  // Navigate: one of the four unit directions, y up
};

// Arrows and the pad's cross navigate, Enter and the pad's South button activate, Escape and the
// pad's Back button go back, the pad's Start pauses.
DeviceCommand commandOf(const DevicePress& press);

}  // namespace qv

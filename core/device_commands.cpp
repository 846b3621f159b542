/*
 * Translates one key or pad press into a screen command, without keeping any state. The fromPad
 * flag decides whether the button or the key is read, and a press with no meaning here comes back
 * as Command::None, which callers can ignore.
 */
#include "core/device_commands.h"

#include "engine/input/device_input.h"

namespace qv {

namespace {
DeviceCommand navigate(float x, float y) { return {Command::Navigate, {x, y}}; }
}  // namespace

DeviceCommand commandOf(const DevicePress& p) {
  if (p.fromPad) {
    switch (p.button) {
      case PadButton::South: return {Command::Activate, {}};
      case PadButton::Back: return {Command::Back, {}};
      case PadButton::Start: return {Command::Pause, {}};
      case PadButton::Up: return navigate(0, 1);
      case PadButton::Down: return navigate(0, -1);
      case PadButton::Left: return navigate(-1, 0);
      case PadButton::Right: return navigate(1, 0);
    }
    // Reached by a button value with no case above; it must not fall through to the key switch.
    return {};
  }
  switch (p.key) {
    case Key::Enter: return {Command::Activate, {}};
    case Key::Back: return {Command::Back, {}};
    case Key::Up: return navigate(0, 1);
    case Key::Down: return navigate(0, -1);
    case Key::Left: return navigate(-1, 0);
    case Key::Right: return navigate(1, 0);
    default: return {};
  }
}

}  // namespace qv

/*
 * Translates between the window's events and the InputEvent form that can be recorded and
 * replayed. inputOf packs a window event into an InputEvent, and applyInput delivers one to the
 * engine. Touches go straight to the touch input, while key and pad events are first rebuilt as
 * PlatformEvents, the form the engine's devices take. The packing in inputOf and the unpacking in
 * deviceEvent must therefore agree on which field carries what.
 */
#include "app/input_event.h"

#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/touch_input.h"
#include "engine/platform/events.h"
#include "engine/scene/screen.h"

namespace qv {

namespace {

// A key or pad input as the window reported it.
PlatformEvent deviceEvent(const InputEvent& e) {
  PlatformEvent p;
  switch (e.kind) {
    case InputKind::KeyDown: p.type = PlatformEventType::KeyPressed; break;
    case InputKind::KeyUp: p.type = PlatformEventType::KeyReleased; break;
    case InputKind::PadAdded: p.type = PlatformEventType::PadAdded; break;
    case InputKind::PadRemoved: p.type = PlatformEventType::PadRemoved; break;
    case InputKind::PadStick: p.type = PlatformEventType::PadStick; break;
    case InputKind::PadDown: p.type = PlatformEventType::PadButtonDown; break;
    // Only PadUp gets here from applyInput, which handles the touch, cancel and resize kinds
    // itself. A new InputKind without a case in both switches would arrive as a pad button
    // release.
    default: p.type = PlatformEventType::PadButtonUp; break;
  }
  // The one code fills both key and button; the type set above tells which of the two has meaning.
  p.key = static_cast<Key>(e.code);
  p.character = e.character;
  p.pad = e.finger;
  p.position = {e.x, e.y};
  p.button = static_cast<PadButton>(e.code);
  return p;
}

}  // namespace

void applyInput(Engine& engine, const InputEvent& e) {
  TouchInput& input = engine.input();
  switch (e.kind) {
    case InputKind::Down: input.pointerDown(e.finger, {e.x, e.y}); break;
    case InputKind::Move: input.pointerMove(e.finger, {e.x, e.y}); break;
    case InputKind::Up: input.pointerUp(e.finger, {e.x, e.y}); break;
    case InputKind::Cancel:
      // Focus lost: no finger, key or pad button stays down while the window is away.
      input.cancelAll();
      engine.devices().releaseAll();
      break;
    case InputKind::Resize:
      // A resize carries its size in x and y, so 1280 by 720 arrives as 1280.0 and 720.0. The
      // screen and the touch input each get the size here and must stay in step.
      Screen::setSize(static_cast<int>(e.x), static_cast<int>(e.y));
      input.setScreenSize(e.x, e.y);
      break;
    default: engine.devices().handle(deviceEvent(e)); break;
  }
}

std::optional<InputEvent> inputOf(const PlatformEvent& e) {
  switch (e.type) {
    case PlatformEventType::PointerDown: return InputEvent{InputKind::Down, e.finger, e.position.x, e.position.y};
    case PlatformEventType::PointerMove: return InputEvent{InputKind::Move, e.finger, e.position.x, e.position.y};
    case PlatformEventType::PointerUp: return InputEvent{InputKind::Up, e.finger, e.position.x, e.position.y};
    case PlatformEventType::FocusLost: return InputEvent{InputKind::Cancel, 0, 0, 0};
    case PlatformEventType::Resized:
      return InputEvent{InputKind::Resize, 0, static_cast<float>(e.width), static_cast<float>(e.height)};
    case PlatformEventType::KeyPressed:
    case PlatformEventType::KeyReleased: {
      InputKind kind = e.type == PlatformEventType::KeyPressed ? InputKind::KeyDown : InputKind::KeyUp;
      // Values go by position, in the order kind, finger, x, y, code, character, so reordering
      // InputEvent's fields would break these initialisers.
      return InputEvent{kind, 0, 0, 0, static_cast<int>(e.key), e.character};
    }
    case PlatformEventType::PadAdded: return InputEvent{InputKind::PadAdded, e.pad};
    case PlatformEventType::PadRemoved: return InputEvent{InputKind::PadRemoved, e.pad};
    case PlatformEventType::PadStick: return InputEvent{InputKind::PadStick, e.pad, e.position.x, e.position.y};
    case PlatformEventType::PadButtonDown:
    case PlatformEventType::PadButtonUp: {
      InputKind kind = e.type == PlatformEventType::PadButtonDown ? InputKind::PadDown : InputKind::PadUp;
      return InputEvent{kind, e.pad, 0, 0, static_cast<int>(e.button)};
    }
    default: return std::nullopt;
  }
}

}  // namespace qv

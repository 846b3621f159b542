#include "app/input_event.h"

#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/platform/events.h"
#include "engine/scene/screen.h"

namespace qv {

void applyInput(Engine& engine, const InputEvent& e) {
  TouchInput& input = engine.input();
  switch (e.kind) {
    case InputKind::Down: input.pointerDown(e.finger, {e.x, e.y}); break;
    case InputKind::Move: input.pointerMove(e.finger, {e.x, e.y}); break;
    case InputKind::Up: input.pointerUp(e.finger, {e.x, e.y}); break;
    case InputKind::Cancel: input.cancelAll(); break;
    case InputKind::Resize:
      Screen::setSize(static_cast<int>(e.x), static_cast<int>(e.y));
      input.setScreenSize(e.x, e.y);
      break;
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
    default: return std::nullopt;
  }
}

}  // namespace qv

#include "app/input_event.h"

#include "engine/engine.h"
#include "engine/input/touch_input.h"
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

}  // namespace qv

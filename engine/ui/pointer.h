// Pointer events from the event system. Every finger is its own pointer, so two joysticks can be
// held at once. A behaviour receives them by also deriving from PointerHandler:
//
//   class Joystick : public Behaviour, public PointerHandler { void onDrag(const PointerEvent&) override; };
#pragma once

#include "engine/math.h"

namespace qv {

class GameObject;

struct PointerEvent {
  int finger = 0;
  Vec2 position;       // screen pixels, y up
  Vec2 delta;          // movement since this pointer's last event
  Vec2 pressPosition;  // where the finger went down
  GameObject* target = nullptr;  // the object whose handlers receive the event
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Down is followed at once by a first drag with no movement.
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  // After up, when the finger is lifted over the element it went down on.
  virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace qv

// Where an object is on the screen: its UI rectangle, or its collider's bounds through the main
// camera. Used by input scripts (tap, hold by name) and by the object dump.
#pragma once

#include "engine/math.h"

namespace qv {

class Engine;
class GameObject;

struct ScreenRect {
  Vec2 min, max;  // pixels, origin bottom left, y up
  Vec2 centre() const { return (min + max) * 0.5f; }
  Vec2 halfSize() const { return (max - min) * 0.5f; }
};

// False when the object has neither a UI rectangle nor a live collider (or there is no main camera).
bool screenRectOf(Engine& engine, GameObject& object, ScreenRect& rect);

}  // namespace qv

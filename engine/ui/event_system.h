// Turns touches into pointer events on UI. Each finger that goes down on a raycast target becomes a
// pointer bound to the nearest object at or above the target that has an enabled PointerHandler
// behaviour; that object gets down, drags, up and click until the finger lifts, wherever the finger
// goes. Touches are not consumed: the game's behaviours still read every one.
#pragma once

#include <span>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/pointer.h"

namespace qv {

class Engine;
class GameObject;
class Graphic;
class TouchInput;
struct Touch;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // This frame's touches, from the frame view. The host calls it once a frame before the updates.
  void process(const TouchInput& input);
  void process(std::span<const Touch> touches);

  // One finger at a time, for hosts and tests that have no TouchInput.
  void pointerDown(int finger, Vec2 position);
  void pointerMove(int finger, Vec2 position);
  void pointerUp(int finger, Vec2 position, bool canceled = false);

  // The topmost visible raycast target under a screen point, or null.
  Graphic* raycast(Vec2 screen) const;
  bool isOverUi(Vec2 screen) const { return raycast(screen) != nullptr; }
  // Whether that finger went down on UI and is still held.
  bool isPointerOverUi(int finger) const;

 private:
  struct Pointer {
    int finger = 0;
    Ref<GameObject> target;  // null: went down on UI without a handler
    Vec2 press, last;
  };
  Pointer* find(int finger);
  GameObject* handlerObjectAt(Vec2 screen) const;
  enum class Kind { Down, Drag, Up, Click };
  void deliver(GameObject& target, Kind kind, const PointerEvent& event);

  Engine& engine_;
  std::vector<Pointer> pointers_;
};

}  // namespace qv

/*
 * Follows each finger from down to up and sends its events to one object. A finger going down is
 * hit-tested against the UI, and the nearest object with an enabled handler is stored in
 * pointers_; moves and the up then go there without a new search, and a second hit test at the end
 * decides the click. A finger that missed the UI has no entry, so its later moves and up do
 * nothing. Handlers may change the scene while they run, which is why targets are held as Ref and
 * looked up again.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_order.h"

namespace qv {

namespace {
// Disabled handlers do not count, so the search goes on to the parent. A Button with interactable
// off is still enabled, and therefore still takes the touch.
bool hasHandler(const GameObject& o) {
  for (auto& c : o.components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (b && b->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(b)) return true;
  }
  return false;
}
}  // namespace

void EventSystem::process(const TouchInput& input) { process(input.frameTouches()); }

void EventSystem::process(std::span<const Touch> touches) {
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began: pointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved: pointerMove(t.fingerId, t.position); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended:
        pointerMove(t.fingerId, t.position);  // the last bit of a stroke still drags
        pointerUp(t.fingerId, t.position);
        break;
      // A canceled touch gets its up, but no closing drag and no click.
      case TouchPhase::Canceled: pointerUp(t.fingerId, t.position, true); break;
    }
  }
}

Graphic* EventSystem::raycast(Vec2 screen) const {
  std::vector<CanvasDraw> canvases;
  collectUi(engine_, canvases);
  // Both lists are walked backwards so that the graphic drawn last, the one on top, is hit first.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c)
    for (auto g = c->graphics.rbegin(); g != c->graphics.rend(); ++g) {
      if (!(*g)->raycastTarget) continue;
      RectTransform* rect = (*g)->rect();
      if (rect && rect->containsScreenPoint(screen)) return *g;
    }
  return nullptr;
}

GameObject* EventSystem::handlerObjectAt(Vec2 screen) const {
  Graphic* hit = raycast(screen);
  // Only the topmost graphic's ancestors are tried: a panel without a handler shields a button
  // lying behind it.
  for (GameObject* o = hit ? &hit->object() : nullptr; o; o = o->parent())
    if (hasHandler(*o)) return o;
  return nullptr;
}

EventSystem::Pointer* EventSystem::find(int finger) {
  for (auto& p : pointers_)
    if (p.finger == finger) return &p;
  return nullptr;
}

bool EventSystem::isPointerOverUi(int finger) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.finger == finger; });
}

void EventSystem::deliver(GameObject& target, Kind kind, const PointerEvent& event) {
  // Handlers may add components or destroy objects: work on a snapshot and re-check each one.
  std::vector<Ref<Behaviour>> receivers;
  for (auto& c : target.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<PointerHandler*>(b)) receivers.emplace_back(b);
  for (auto& ref : receivers) {
    Behaviour* b = ref.get();
    // Checked just before each call, so a handler that disables or destroys a later receiver keeps
    // it from getting this event.
    if (!b || !b->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<PointerHandler*>(b);
    switch (kind) {
      case Kind::Down: engine_.guarded(*b, "onPointerDown", [&] { h->onPointerDown(event); }); break;
      case Kind::Drag: engine_.guarded(*b, "onDrag", [&] { h->onDrag(event); }); break;
      case Kind::Up: engine_.guarded(*b, "onPointerUp", [&] { h->onPointerUp(event); }); break;
      case Kind::Click: engine_.guarded(*b, "onPointerClick", [&] { h->onPointerClick(event); }); break;
    }
  }
}

void EventSystem::pointerDown(int finger, Vec2 position) {
  if (find(finger)) pointerUp(finger, position, true);  // its up was lost
  if (!raycast(position)) return;
  GameObject* target = handlerObjectAt(position);
  // Stored even when the target is null, so that isPointerOverUi() is true for a finger held on
  // plain UI, and stored before delivery so that handlers already see it.
  pointers_.push_back({finger, Ref<GameObject>(target), position, position});
  if (!target) return;
  PointerEvent e{finger, position, {}, position, target};
  deliver(*target, Kind::Down, e);
  deliver(*target, Kind::Drag, e);
}

void EventSystem::pointerMove(int finger, Vec2 position) {
  Pointer* p = find(finger);
  if (!p || position == p->last) return;
  PointerEvent e{finger, position, position - p->last, p->press, p->target.get()};
  // Updated before delivery: a handler that calls back into this class could change pointers_ and
  // leave p dangling.
  p->last = position;
  if (e.target) deliver(*e.target, Kind::Drag, e);
}

void EventSystem::pointerUp(int finger, Vec2 position, bool canceled) {
  Pointer* p = find(finger);
  if (!p) return;
  // Copied because the erase invalidates p. The entry is gone before the handlers run, so to them
  // the finger already counts as released.
  Pointer pointer = *p;
  std::erase_if(pointers_, [&](const Pointer& q) { return q.finger == finger; });
  GameObject* target = pointer.target.get();
  if (!target) return;
  PointerEvent e{finger, position, position - pointer.last, pointer.press, target};
  deliver(*target, Kind::Up, e);
  // The up handlers may have destroyed the target, so its Ref is asked again before the click.
  if (canceled || !pointer.target) return;
  // The handler objects are compared, not the graphics: pressing one graphic of a button and
  // lifting over another of the same button still clicks.
  if (handlerObjectAt(position) == target) deliver(*target, Kind::Click, {finger, position, {}, pointer.press, target});
}

}  // namespace qv

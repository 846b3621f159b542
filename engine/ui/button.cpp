/*
 * Turns pointer events into selection and handler calls; a finger's click and a scripted one both
 * end in click(), which checks again that the button may act.
 */
#include "engine/ui/button.h"

#include "engine/object.h"
#include "engine/ui/selection.h"

namespace qv {

void Button::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  setSelectedObject(&object());
  if (onClick) {
    auto handler = onClick;  // the handler may replace itself
    handler();
  }
}

void Button::onPointerDown(const PointerEvent& e) {
  if (!interactable) return;
  pressedBy_ = e.finger;
  setSelectedObject(&object());
}

void Button::onPointerUp(const PointerEvent& e) {
  // With two fingers down the later one owns the press, so the earlier one's lift is ignored.
  if (e.finger == pressedBy_) pressedBy_ = -1;
}

void Button::onPointerClick(const PointerEvent&) { click(); }

}  // namespace qv

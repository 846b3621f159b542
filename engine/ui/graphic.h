// Base of the UI elements that draw: a colour, a shown flag and whether touches stop on it.
// A graphic is laid out by the RectTransform on its object; without one it is neither drawn nor hit.
#pragma once

#include "engine/object.h"
#include "engine/math.h"
#include "engine/scene/tinted.h"
#include "engine/ui/rect_transform.h"

namespace qv {

class DrawList;
class TextCache;

// What a UI element needs to draw itself.
struct UiDrawContext {
  DrawList& list;
  Affine2 frame;     // own units to screen pixels
  UiRect rect;       // own rect in those units
  float pixelScale;  // screen pixels per own unit, for sizes that do not turn with the frame
};

class Graphic : public Component, public Tinted {
 public:
  Tinted* tinted() override { return this; }
  Color color() const override { return color_; }
  void setColor(Color color) override { color_ = color; }

  bool shown = true;
  bool raycastTarget = true;

  RectTransform* rect() const { return object().get<RectTransform>(); }
  // Drawn, and hit by touches when it is a raycast target.
  bool visible() const { return shown && object().activeInHierarchy(); }

  virtual void draw(const UiDrawContext& context) const = 0;

 protected:
  explicit Graphic(Color color = {}) : color_(color) {}

 private:
  Color color_;
};

}  // namespace qv

// A filled shape on an object: the game's bodies, limbs, props and backgrounds. The shape is centred
// on the object and `size` is in the object's local units, so the object's scale scales it.
#pragma once

#include "engine/component.h"
#include "engine/scene/drawable.h"
#include "engine/scene/shape.h"
#include "engine/scene/tinted.h"

namespace qv {

class SpriteRenderer final : public Component, public Drawable, public Tinted {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Shape form, Vec2 boxSize = {1, 1}, Color color = {})
      : shape(std::move(form)), size(boxSize), color_(color) {}

  Shape shape;
  Vec2 size{1, 1};
  Vec2 offset;  // of the shape's centre, local units
  bool flipX = false, flipY = false;
  Outline outline;

  Tinted* tinted() override { return this; }
  Color color() const override { return color_; }
  void setColor(Color color) override { color_ = color; }

  void draw(const DrawContext& context) const override;

 private:
  Color color_;
};

}  // namespace qv

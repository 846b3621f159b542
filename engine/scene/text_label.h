// Text in the world: damage numbers, name tags, signs. Its height is in world units, so it zooms
// with the camera and is the same size on every screen. A label may ask for a least size on screen
// (where the camera shows the world small, on a narrow window), growing as far as its room allows.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/render/text.h"
#include "engine/scene/drawable.h"
#include "engine/scene/tinted.h"

namespace qv {

class TextLabel final : public Component, public Drawable, public Tinted {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string content, float worldHeight = 0.5f, Color color = {})
      : text(std::move(content)), height(worldHeight), color_(color) {}

  std::string text;
  float height = 0.5f;
  TextAlign align{HAlign::Center, VAlign::Middle};
  TextStyle style = TextStyle::Regular;
  // At least this many pixels high on screen, if the label fits its room so (0: no least size). It
  // never draws smaller than `height`.
  float minPixels = 0;
  // The box about the label's position it may grow to fill, in its own units; a side of 0 is unbounded.
  Vec2 room{};

  // The height it draws at where one of its units is `pixelsPerUnit` pixels on screen.
  float drawnHeight(float pixelsPerUnit) const;

  Tinted* tinted() override { return this; }
  Color color() const override { return color_; }
  void setColor(Color color) override { color_ = color; }

  void draw(const DrawContext& context) const override;

 private:
  Color color_;
};

}  // namespace qv

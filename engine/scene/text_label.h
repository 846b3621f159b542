// Text in the world: damage numbers, name tags, signs. Its height is in world units, so it zooms
// with the camera and is the same size on every screen.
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

  Color color() const override { return color_; }
  void setColor(Color color) override { color_ = color; }

  void draw(const DrawContext& context) const override;

 private:
  Color color_;
};

}  // namespace qv

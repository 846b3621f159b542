// UI text placed inside its rect by its alignment: one line, or several split at '\n'. The font size
// is in canvas units, so it scales with the canvas. Labels do not stop touches unless asked to.
#pragma once

#include <string>

#include "engine/render/text.h"
#include "engine/ui/graphic.h"

namespace qv {

class Text final : public Graphic {
 public:
  explicit Text(std::string content = {}, float size = 36, Color color = {}) : Graphic(color), text(std::move(content)), fontSize(size) {
    raycastTarget = false;
  }

  // From one line's middle to the next, in font sizes.
  static constexpr float kLineSpacing = 1.2f;

  std::string text;
  float fontSize;
  TextAlign align{HAlign::Center, VAlign::Middle};
  TextStyle style = TextStyle::Regular;
  // At least this many pixels high on screen, as far as its lines fit their rect so (0: no least
  // size): a canvas scaled down to a narrow window would shrink it past reading. Never under fontSize.
  float minPixels = 0;

  // The font size it draws at, in canvas units, in a rect of `rectSize` shown at `pixelsPerUnit`.
  float drawnSize(Vec2 rectSize, float pixelsPerUnit) const;

  void draw(const UiDrawContext& context) const override;
};

}  // namespace qv

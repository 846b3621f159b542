/*
 * Draws a label at its own height, or larger when a least pixel size asks for it and the room
 * allows.
 */
#include "engine/scene/text_label.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace qv {

float TextLabel::drawnHeight(float pixelsPerUnit) const {
  if (!(minPixels > 0) || !(pixelsPerUnit > 0) || minPixels <= height * pixelsPerUnit) return height;
  // Height 0.5 at 20 pixels per unit with a least size of 20 wants 1 unit; if that text measures 4
  // units wide in a room of 3, it gets 0.75.
  float wanted = minPixels / pixelsPerUnit;
  Vec2 box = measureText(text, minPixels, style) / pixelsPerUnit;
  float fit = 1;
  if (room.x > 0 && box.x > 0) fit = std::min(fit, room.x / box.x);
  if (room.y > 0 && box.y > 0) fit = std::min(fit, room.y / box.y);
  return std::max(height, wanted * fit);
}

void TextLabel::draw(const DrawContext& context) const {
  if (text.empty() || !(height > 0) || color_.a <= 0) return;
  float drawn = drawnHeight(context.objectToScreen.uniformScale());
  context.list.text(context.objectToScreen, text, {}, drawn, color_, align, 0, style);
}

}  // namespace qv

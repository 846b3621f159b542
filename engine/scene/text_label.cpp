#include "engine/scene/text_label.h"

#include "engine/render/draw_list.h"

namespace qv {

void TextLabel::draw(const DrawContext& context) const {
  if (text.empty() || !(height > 0) || color_.a <= 0) return;
  context.list.text(context.objectToScreen, text, {}, height, color_, align, 0, style);
}

}  // namespace qv

#include "engine/ui/text.h"

#include "engine/render/draw_list.h"

namespace qv {

namespace {
float along(float lo, float hi, int which) { return which == 0 ? lo : which == 1 ? (lo + hi) * 0.5f : hi; }
}  // namespace

void Text::draw(const UiDrawContext& context) const {
  if (text.empty() || !(fontSize > 0) || color().a <= 0) return;
  const UiRect& r = context.rect;
  Vec2 at{along(r.min.x, r.max.x, static_cast<int>(align.horizontal)), along(r.min.y, r.max.y, static_cast<int>(align.vertical))};
  context.list.text(context.frame, text, at, fontSize, color(), align, 0, style);
}

}  // namespace qv

/*
 * Keeps a fraction from 0 to 1 and draws it as a full background with a fill on top. Since
 * setValue() lets in no NaN or infinity, draw() uses the value unchecked.
 */
#include "engine/ui/slider.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/draw_list.h"

namespace qv {

void Slider::setValue(float value) {
  if (!isFinite(value)) {
    logError("refused a non-finite slider value for " + object().path());
    return;
  }
  value_ = clampValue(value, 0.0f, 1.0f);
}

void Slider::draw(const UiDrawContext& context) const {
  UiRect r = context.rect;
  Vec2 size = r.size();
  context.list.rect(context.frame, (r.min + r.max) * 0.5f, size, backgroundColor);
  if (value_ <= 0) return;
  UiRect fill = r;
  // Only one edge moves: for a rect from -50 to 50 at 0.25, LeftToRight fills -50 to -25 and
  // RightToLeft fills 25 to 50.
  switch (direction) {
    case FillDirection::LeftToRight: fill.max.x = r.min.x + size.x * value_; break;
    case FillDirection::RightToLeft: fill.min.x = r.max.x - size.x * value_; break;
    case FillDirection::BottomToTop: fill.max.y = r.min.y + size.y * value_; break;
    case FillDirection::TopToBottom: fill.min.y = r.max.y - size.y * value_; break;
  }
  context.list.rect(context.frame, (fill.min + fill.max) * 0.5f, fill.size(), color());
}

}  // namespace qv

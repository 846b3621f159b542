#include "engine/ui/text.h"

#include <algorithm>
#include <string_view>

#include "engine/render/draw_list.h"

namespace qv {

namespace {
float along(float lo, float hi, int which) { return which == 0 ? lo : which == 1 ? (lo + hi) * 0.5f : hi; }
}  // namespace

float Text::drawnSize(Vec2 rectSize, float pixelsPerUnit) const {
  if (!(minPixels > 0) || !(pixelsPerUnit > 0) || minPixels <= fontSize * pixelsPerUnit) return fontSize;
  int lines = 1;
  float widest = 0;  // in canvas units, at the least size
  for (size_t from = 0; from <= text.size();) {
    size_t end = std::min(text.find('\n', from), text.size());
    widest = std::max(widest, measureText(std::string_view(text).substr(from, end - from), minPixels, style).x / pixelsPerUnit);
    lines += end < text.size();
    from = end + 1;
  }
  // Grown, a line keeps a little of its rect's width free at the sides.
  constexpr float kWidthShare = 0.9f;
  float wanted = minPixels / pixelsPerUnit, fit = 1;
  if (widest > 0) fit = std::min(fit, rectSize.x * kWidthShare / widest);
  fit = std::min(fit, rectSize.y / (wanted * kLineSpacing * static_cast<float>(lines)));
  return std::max(fontSize, wanted * fit);
}

void Text::draw(const UiDrawContext& context) const {
  if (text.empty() || !(fontSize > 0) || color().a <= 0) return;
  const UiRect& r = context.rect;
  float size = drawnSize(r.size(), context.pixelScale);
  Vec2 at{along(r.min.x, r.max.x, static_cast<int>(align.horizontal)), along(r.min.y, r.max.y, static_cast<int>(align.vertical))};
  // Lines stack downwards; the block sits at the rect's edge or middle as the alignment says.
  int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  float step = size * kLineSpacing;
  float firstLine = align.vertical == VAlign::Top ? 0 : align.vertical == VAlign::Middle ? 0.5f * (lines - 1) : lines - 1.0f;
  std::string_view rest = text;
  for (int i = 0; i < lines; ++i) {
    size_t end = std::min(rest.find('\n'), rest.size());
    Vec2 lineAt{at.x, at.y + (firstLine - static_cast<float>(i)) * step};
    context.list.text(context.frame, rest.substr(0, end), lineAt, size, color(), align, 0, style);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
}

}  // namespace qv

/*
 * Copies the points' object positions into a LineRenderer, which is looked up on first need and
 * then kept.
 */
#include "weapons/tether_line.h"

#include "engine/object.h"
#include "engine/scene/line_renderer.h"

namespace qv {

void TetherLine::join(GameObject* a, GameObject* b) {
  points.clear();
  points.push_back({a, nullptr, 0});
  points.push_back({b, nullptr, 0});
}

void TetherLine::refresh() {
  if (!line) line = object().get<LineRenderer>();
  if (!line) return;
  // The strip is resized before the loop so that each index written below exists.
  if (line->pointCount() != static_cast<int>(points.size())) line->setPointCount(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    const TetherPoint& p = points[i];
    if (!p.from) continue;
    Vec2 at = p.from->position().xy();
    // From x = 0 to x = 10 with along 0.3, the point sits at x = 3.
    if (p.to) at = at + (p.to->position().xy() - at) * p.along;
    line->setPoint(static_cast<int>(i), {at.x, at.y, z});
  }
}

}  // namespace qv

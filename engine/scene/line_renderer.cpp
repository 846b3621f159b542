/*
 * Holds a growable list of 3D points and passes it to the draw list as one flattened, styled
 * strip; single reads and writes share a bounds check that logs and lets the caller carry on.
 */
#include "engine/scene/line_renderer.h"

#include <string>

#include "engine/log.h"
#include "engine/object.h"

namespace qv {

bool LineRenderer::inRange(int index) const {
  if (index >= 0 && index < pointCount()) return true;
  logWarning(object().path() + ": line has no point " + std::to_string(index));
  return false;
}

void LineRenderer::setPointCount(int count) {
  if (count < 0) {
    logWarning(object().path() + ": refused a negative point count");
    return;
  }
  points_.resize(static_cast<size_t>(count));
}

Vec3 LineRenderer::point(int index) const { return inRange(index) ? points_[index] : Vec3{}; }

void LineRenderer::setPoint(int index, Vec3 point) {
  if (inRange(index)) points_[index] = point;
}

void LineRenderer::draw(const DrawContext& context) const {
  if (points_.size() < 2) return;
  // This buffer is a member so its memory is reused between draws, which means the previous draw's
  // points must go first.
  flat_.clear();
  for (const Vec3& p : points_) flat_.push_back(p.xy());
  // Local widths would scale with the object; world widths are world units.
  LineStyle style{startWidth, endWidth, startColor, endColor, join, loop};
  context.list.lineStrip(useWorldSpace ? context.worldToScreen : context.objectToScreen, flat_, style);
}

}  // namespace qv

// A line through points: ropes, trails, aiming guides. Width and colour run from the start values
// at the first point to the end values at the last.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/render/draw_list.h"
#include "engine/scene/drawable.h"

namespace qv {

class LineRenderer final : public Component, public Drawable {
 public:
  // World points by default; local points move, turn and scale with the object.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor, endColor;
  LineJoin join = LineJoin::Round;

  int pointCount() const { return static_cast<int>(points_.size()); }
  // New points start at the origin; dropped points are gone.
  void setPointCount(int count);
  Vec3 point(int index) const;
  // Out of range indices are refused with a log line.
  void setPoint(int index, Vec3 point);
  void setPoints(std::vector<Vec3> points) { points_ = std::move(points); }

  void draw(const DrawContext& context) const override;

 private:
  bool inRange(int index) const;
  std::vector<Vec3> points_;
  mutable std::vector<Vec2> flat_;
};

}  // namespace qv

#include "weapons/solid_ink.h"

#include <cmath>

#include "engine/object.h"

namespace qv {

void solidInk::fixedUpdate() {
  Vec3 scale = object().localScale();
  float sx = scale.x, sy = scale.y;
  // Starts from the sides as they are, so a bar placed already square keeps its size.
  xDim = sx;
  yDim = sy;
  if (std::fabs(std::fabs(sx) - std::fabs(sy)) > kSquareWithin) {
    float gap = std::fabs(sx - sy) * 0.25f;
    xDim = sx > sy ? sx - gap : sx + gap;
    yDim = sy > sx ? sy - gap : sy + gap;
  } else if (xDim > kLargestSide) {
    xDim -= DimChanger;
    yDim = xDim;
  }
  object().setLocalScale({xDim, yDim, 1});
}

}  // namespace qv

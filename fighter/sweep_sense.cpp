#include "fighter/sweep_sense.h"

#include <cmath>

namespace qv {

Vec2 SweepSense::bend(Vec2 self, const Sweeper& sweeper, int level) {
  if (level < kFrom || std::fabs(sweeper.speedX) < 0.1f) return {};
  if (self.y > sweeper.top) return {};  // riding on it already
  float heading = sweeper.speedX > 0 ? 1.0f : -1.0f;
  float front = sweeper.middle.x + heading * sweeper.halfLength;
  float ahead = (self.x - front) * heading;  // how far the front still has to come
  if (ahead <= 0) return {};                 // behind the front: too late, or gone by
  float seconds = ahead / std::fabs(sweeper.speedX);
  return seconds < kHoldFrom ? Vec2{0, kStickUp} : Vec2{};
}

}  // namespace qv

// The level-based computer opponent's sense of what sweeps along its ground (the station's lower
// train): when one comes at it, it holds its stick up, so that its hand hauls it up and the power
// jump lifts it onto the roof, where it rides instead of being flung off the platform. None at level
// 1 or 2.
#pragma once

#include "engine/math.h"

namespace qv {

// A body that sweeps along x: its middle, its speed, its half length and its top.
struct Sweeper {
  Vec2 middle;
  float speedX = 0;
  float halfLength = 0;
  float top = 0;
};

struct SweepSense {
  static constexpr int kFrom = 3;
  // The hold fills the ability bar in 0.9 s and the jump's feet clear a train's roof about 0.4 s
  // later: it starts holding this long before the front reaches it.
  static constexpr float kHoldFrom = 1.4f;
  static constexpr float kStickUp = 30;  // as the stick-up decision's deviation

  // The bend for a fighter whose torso is at `self`: straight up while `sweeper` comes at it.
  static Vec2 bend(Vec2 self, const Sweeper& sweeper, int level);
};

}  // namespace qv

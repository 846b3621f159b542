// The level-based computer opponent's sense of the drops: a bend of its seek direction, added the way
// its deviations are, that keeps it from walking or lunging over the end of the ground, brings it back
// over the ground when it has strayed past and keeps it from following a fighter that falls. From
// level 4 up it also presses a fighter that has its back to a drop nearer than its own, so that its
// blows drive it over. Stronger with the level up to 9, none at level 1.
#pragma once

#include <span>

#include "core/arena_table.h"
#include "engine/math.h"

namespace qv {

struct EdgeSense {
  static constexpr float kMargin = 2.5f;   // from this close to a drop the bend starts
  static constexpr float kMostBend = 2;   // at the edge, at full strength: the seek turns right round
  static constexpr float kFullFrom = 8;   // levels above 1 to full strength, most of it gained early

  static constexpr int kPressFrom = 4;     // from this level up it drives a cornered fighter to its drop
  static constexpr float kMostPress = 1;
  static constexpr float kPressNear = 5;       // a fighter this near its drop is pressed
  static constexpr float kPressMargin = 1.5f;  // how near the edge it follows a fighter it presses
  static constexpr float kFightOver = 4;       // a pit this wide is fought over from its edges
  static constexpr float kGoneBelow = 3;       // a fighter this far below, over no ground, is falling

  // The bend for a fighter whose torso is at `self`, seeking the other fighter's torso at `other`
  // along `seek` (unit length).
  static Vec2 bend(Vec2 self, Vec2 other, Vec2 seek, std::span<const GroundSpan> ground, int level);
};

}  // namespace qv

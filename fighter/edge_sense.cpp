#include "fighter/edge_sense.h"

#include <algorithm>
#include <cmath>


namespace qv {

namespace {

float distanceTo(const GroundSpan& span, float x) { return x < span.left ? span.left - x : x > span.right ? x - span.right : 0; }

const GroundSpan& spanUnder(std::span<const GroundSpan> ground, float x) {
  return *std::min_element(ground.begin(), ground.end(), [x](const GroundSpan& a, const GroundSpan& b) {
    return distanceTo(a, x) < distanceTo(b, x);
  });
}

}  // namespace

Vec2 EdgeSense::bend(Vec2 self, Vec2 other, Vec2 seek, std::span<const GroundSpan> ground, int level) {
  // Most of it by the middle levels (a level 5 that walks off its ground drags the fight down with it),
  // the rest up to level 9.
  float strength = std::sqrt(std::clamp(static_cast<float>(level - 1) / kFullFrom, 0.0f, 1.0f));
  if (ground.empty() || strength == 0) return {};
  const GroundSpan& span = spanUnder(ground, self.x);
  // Strayed past the end: back toward the ground.
  if (self.x < span.left) return {kMostBend * strength, 0};
  if (self.x > span.right) return {-kMostBend * strength, 0};
  // The other fighter has gone over a drop and falls: nothing is left to chase down there, so it
  // steps back toward the middle of its own ground instead of following it over the edge.
  bool otherOverGround = std::any_of(ground.begin(), ground.end(),
                                     [&](const GroundSpan& s) { return distanceTo(s, other.x) == 0; });
  if (!otherOverGround && other.y < self.y - kGoneBelow) {
    Vec2 back{self.x < (span.left + span.right) / 2 ? 1.0f : -1.0f, 0};
    return (back - seek) * strength;
  }
  if (std::fabs(seek.x) < 0.05f) return {};
  float toward = seek.x > 0 ? 1.0f : -1.0f;
  float room = toward > 0 ? span.right - self.x : self.x - span.left;
  // The other fighter stands near the drop ahead, between this one and it, closer to it than this one
  // is to the drop behind: press on, closer to the edge, so the blows drive it over.
  float behind = toward > 0 ? self.x - span.left : span.right - self.x;
  float otherRoom = toward > 0 ? span.right - other.x : other.x - span.left;
  // A fighter knocked past the end that still hangs there is pressed too: this is when to finish it.
  bool between = (other.x - self.x) * toward > 0 && (otherRoom >= 0 || !otherOverGround);
  bool pressing = level >= kPressFrom && between && otherRoom < behind && otherRoom < kPressNear;
  // The other fighter waits across a pit narrow enough to fight over: go to its very edge.
  const GroundSpan& across = spanUnder(ground, other.x);
  float pit = toward > 0 ? across.left - span.right : span.left - across.right;
  bool overAPit = &across != &span && pit > 0 && pit <= kFightOver;
  float margin = pressing || overAPit ? kPressMargin : kMargin;
  if (room < margin) return {-toward * kMostBend * strength * (1 - room / margin), 0};
  return pressing ? Vec2{toward * kMostPress * strength, 0} : Vec2{};
}

}  // namespace qv

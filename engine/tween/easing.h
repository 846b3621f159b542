// Easing curves for interface animations: how far along a tween is at a fraction of its time.
#pragma once

namespace qv {

enum class Ease {
  Linear,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  SineIn, SineOut, SineInOut,
  ExpoIn, ExpoOut,
  BackIn, BackOut,
  ElasticOut,
  BounceOut,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::BounceOut) + 1;

// The eased fraction at `t` (0..1 of the tween's time): exactly 0 at or before the start and 1 at or
// after the end; the back and elastic curves overshoot in between.
float ease(Ease curve, float t);
const char* easeName(Ease curve);

}  // namespace qv

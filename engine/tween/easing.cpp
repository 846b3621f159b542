/*
 * Turns a tween's time fraction into an eased one by handing it to the tweeny library's curve
 * objects, and gives each curve a printable name. The two public functions are stateless switches
 * over the same enum, so a new curve needs a case in both.
 */
#include "engine/tween/easing.h"

#include <tweeny/easing.h>

namespace qv {

namespace {

// The library's curves are objects of different types, hence the template. Interpolating from 0 to
// 1 makes the result the eased fraction itself: QuadIn at t = 0.5 gives 0.25.
template <class Curve>
float run(const Curve& curve, float t) {
  return curve.run(t, 0.0f, 1.0f);
}

}  // namespace

float ease(Ease curve, float t) {
  // The ends are settled before a curve runs, so a finished tween lands on exactly 0 or 1 whatever
  // the curve's own formula would round to.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using E = tweeny::easing;
  switch (curve) {
    case Ease::Linear: return run(E::linear, t);
    case Ease::QuadIn: return run(E::quadraticIn, t);
    case Ease::QuadOut: return run(E::quadraticOut, t);
    case Ease::QuadInOut: return run(E::quadraticInOut, t);
    case Ease::CubicIn: return run(E::cubicIn, t);
    case Ease::CubicOut: return run(E::cubicOut, t);
    case Ease::CubicInOut: return run(E::cubicInOut, t);
    case Ease::SineIn: return run(E::sinusoidalIn, t);
    case Ease::SineOut: return run(E::sinusoidalOut, t);
    case Ease::SineInOut: return run(E::sinusoidalInOut, t);
    case Ease::ExpoIn: return run(E::exponentialIn, t);
    case Ease::ExpoOut: return run(E::exponentialOut, t);
    case Ease::BackIn: return run(E::backIn, t);
    case Ease::BackOut: return run(E::backOut, t);
    case Ease::ElasticOut: return run(E::elasticOut, t);
    case Ease::BounceOut: return run(E::bounceOut, t);
  }
  // Reached only by a value that is no enumerator; it then moves linearly.
  return t;
}

const char* easeName(Ease curve) {
  switch (curve) {
    case Ease::Linear: return "linear";
    case Ease::QuadIn: return "quad-in";
    case Ease::QuadOut: return "quad-out";
    case Ease::QuadInOut: return "quad-in-out";
    case Ease::CubicIn: return "cubic-in";
    case Ease::CubicOut: return "cubic-out";
    case Ease::CubicInOut: return "cubic-in-out";
    case Ease::SineIn: return "sine-in";
    case Ease::SineOut: return "sine-out";
    case Ease::SineInOut: return "sine-in-out";
    case Ease::ExpoIn: return "expo-in";
    case Ease::ExpoOut: return "expo-out";
    case Ease::BackIn: return "back-in";
    case Ease::BackOut: return "back-out";
    case Ease::ElasticOut: return "elastic-out";
    case Ease::BounceOut: return "bounce-out";
  }
  return "?";
}

}  // namespace qv

// A 2D affine transform: shape-local coordinates to screen pixels (or to any parent space).
#pragma once

#include <cmath>

#include "engine/math.h"

namespace qv {

// Maps p to (a*x + c*y + tx, b*x + d*y + ty): the columns (a, b) and (c, d) are where the local
// x and y axes land.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 identity() { return {}; }
  static constexpr Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static constexpr Affine2 scaling(float s) { return {s, 0, 0, s, 0, 0}; }
  // Counter-clockwise by the angle in degrees.
  static Affine2 rotation(float degrees) {
    float r = degrees / kDegPerRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Scale first, then rotate, then translate: how an object's pose places its shapes.
  static Affine2 trs(Vec2 t, float degrees, Vec2 s) { return translation(t) * rotation(degrees) * scaling(s); }

  // Composition: (A * B) applies B first, then A.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // A direction or size: no translation.
  constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  constexpr float determinant() const { return a * d - b * c; }
  // The factor lengths grow by on average: exact for uniform scales.
  float uniformScale() const { return std::sqrt(std::fabs(determinant())); }
  // The longer axis's scale, so segment counts never fall short on a stretched shape.
  float maxScale() const { return std::fmax(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)); }
  // A mirrored transform turns counter-clockwise outlines clockwise.
  constexpr bool flips() const { return determinant() < 0; }

  // The inverse; the identity when the transform is singular (a zero scale).
  Affine2 inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

}  // namespace qv

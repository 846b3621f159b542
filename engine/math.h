// Vectors, colours and the small numeric helpers the game uses. Angles are degrees, counter-clockwise.
#pragma once

#include <cmath>
#include <cstdint>

namespace qv {

inline constexpr float kDegPerRad = 57.29578f;
inline constexpr float kPi = 3.14159265358979f;
// Vectors shorter than this normalise to zero.
inline constexpr float kNormalizeEpsilon = 0.00001f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrLength() const { return x * x + y * y; }
  Vec2 normalized() const {
    float l = length();
    return l > kNormalizeEpsilon ? Vec2{x / l, y / l} : Vec2{};
  }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrLength() const { return x * x + y * y + z * z; }
  Vec3 normalized() const {
    float l = length();
    return l > kNormalizeEpsilon ? Vec3{x / l, y / l, z / l} : Vec3{};
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

template <class T>
constexpr T clampValue(T v, T lo, T hi) { return v < lo ? lo : (hi < v ? hi : v); }

// atan2 in degrees, the angle to turn to.
inline float atan2Deg(float y, float x) { return std::atan2(y, x) * kDegPerRad; }

// Wraps an angle in degrees to (-180, 180].
inline float wrapAngle(float degrees) {
  if (degrees > -180.0f && degrees <= 180.0f) return degrees;  // the common case, without fmod
  // Many turns (a body that has spun for a whole fight): the remainder fmod gives, worked out in
  // double. A float lies at least one of its own steps from a whole turn unless it is one, far more
  // than the quotient's rounding in double, so the turns are counted right, and the remainder then
  // has bits to spare.
  float a;
  if (degrees > -360.0f && degrees < 360.0f) {
    a = degrees;
  } else if (std::fabs(degrees) < 1.0e6f) {
    double d = degrees, r = d - 360.0 * std::trunc(d / 360.0);
    a = r == 0 ? std::copysign(0.0f, degrees) : static_cast<float>(r);
  } else {
    a = std::fmod(degrees, 360.0f);
  }
  if (a <= -180.0f) a += 360.0f;
  if (a > 180.0f) a -= 360.0f;
  return a;
}

// Rotates v counter-clockwise by the angle in degrees.
inline Vec2 rotate(Vec2 v, float degrees) {
  // Unturned (most objects): cos 1 and sin of the signed zero itself, the same bits without the call.
  if (degrees == 0.0f) return {v.x - degrees * v.y, degrees * v.x + v.y};
  float r = degrees / kDegPerRad;
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Rounds to the nearest integer, halves to even.
inline int roundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

inline bool isFinite(float v) { return std::isfinite(v); }
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace qv

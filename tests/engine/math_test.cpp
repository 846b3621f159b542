#include "engine/math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace qv {
namespace {

// What the wrap must give, bit for bit: the remainder of a turn, moved into (-180, 180].
float wrappedByFmod(float degrees) {
  if (degrees > -180.0f && degrees <= 180.0f) return degrees;
  float a = std::fmod(degrees, 360.0f);
  if (a <= -180.0f) a += 360.0f;
  if (a > 180.0f) a -= 360.0f;
  return a;
}

// Bodies spin for whole fights, so their angles run to many turns: the wrap skips fmod there and
// must still give its bits, signed zeros and the edges of a turn included.
TEST(WrapAngle, GivesTheRemainderOfATurnBitForBit) {
  std::vector<float> angles{0.0f, -0.0f, 180.0f, -180.0f, 360.0f, -360.0f, 720.0f, -720.0f, 1080.0f, 539.99997f,
                            -539.99997f, 360.00003f, 1.0e6f - 0.0625f, -1.0e6f + 0.0625f, 1.0e6f, 3.0e7f, -4.5e8f};
  for (int turns = -3000; turns <= 3000; turns += 7) {
    float whole = 360.0f * static_cast<float>(turns);
    angles.push_back(whole);
    angles.push_back(std::nextafter(whole, INFINITY));
    angles.push_back(std::nextafter(whole, -INFINITY));
    angles.push_back(whole + 180.0f);
    angles.push_back(std::nextafter(whole + 180.0f, -INFINITY));
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-2.0e6f, 2.0e6f);
  for (int i = 0; i < 20000; ++i) angles.push_back(spread(random));
  int wrong = 0;
  for (float a : angles) {
    bool same = std::bit_cast<uint32_t>(wrapAngle(a)) == std::bit_cast<uint32_t>(wrappedByFmod(a));
    if (!same && ++wrong <= 5) ADD_FAILURE() << "wrapAngle(" << a << ") = " << wrapAngle(a) << ", fmod gives " << wrappedByFmod(a);
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace qv

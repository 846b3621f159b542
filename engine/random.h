// The one seeded generator behind every draw the game makes. Its own algorithm (xoshiro256**), so
// sequences are the same with every standard library.
#pragma once

#include <cstdint>

namespace qv {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t next();
  // Uniform integer in [lo, hi); gives lo when hi <= lo.
  int range(int lo, int hi);
  // Uniform float in [lo, hi], both bounds included.
  float range(float lo, float hi);
  // Uniform float in [0, 1].
  float value();

 private:
  uint64_t s_[4];
};

// The game's generator. Reseeded by the host from --seed.
Random& gameRandom();

}  // namespace qv

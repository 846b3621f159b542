/*
 * Makes an object's x scale drift at random, turning round once it has passed either bound.
 */
#include "modes/wave_modulation.h"

#include "engine/object.h"
#include "engine/random.h"

namespace qv {

void waveModulation::start() { Mod = object().localScale().x; }

void waveModulation::fixedUpdate() {
  // Between the bounds Grow keeps its value, so the drift holds its direction.
  if (Mod > kHigh) Grow = false;
  if (Mod < kLow) Grow = true;
  Mod += Grow ? gameRandom().range(0.0f, kStep) : gameRandom().range(-kStep, 0.0f);
  object().setLocalScale({Mod, object().localScale().y, 0});
}

}  // namespace qv

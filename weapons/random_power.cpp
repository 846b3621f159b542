#include "weapons/random_power.h"

#include "engine/random.h"

namespace qv {

void drawPower(RandomPowerFrame& frame, int count) { frame.StatePower = gameRandom().range(0, count); }

bool stepRandomPower(RandomPowerFrame& frame) {
  tickCooldown(frame);
  addHandling(frame, frame.rb.get(), frame.maniment);
  cooldownGesture(frame);
  return cooldown::ready(frame.Cooldown);
}

}  // namespace qv

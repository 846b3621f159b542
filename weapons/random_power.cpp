/*
 * Keeps a drawn power index in the frame until the next draw, advances the shared cooldown
 * sequence, and turns the index into a colour or a logo.
 */
#include "weapons/random_power.h"

#include "engine/object.h"
#include "engine/random.h"

namespace qv {

void drawPower(RandomPowerFrame& frame, int count) { frame.StatePower = gameRandom().range(0, count); }

bool stepRandomPower(RandomPowerFrame& frame) {
  tickCooldown(frame);
  addHandling(frame, frame.rb.get(), frame.maniment);
  cooldownGesture(frame);
  return cooldown::ready(frame.Cooldown);
}

WeaponStatus randomPowerStatus(const RandomPowerFrame& frame, bool power, int loose) {
  WeaponStatus s = cooldownStatus(frame, power, loose);
  s.drawnPower = frame.StatePower;
  return s;
}

namespace random_power {

Color colourIn(std::span<const Color> colours, int power, float alpha) {
  // With three colours, power 2 finds its own, while 3 and -1 both give white.
  bool known = power >= 0 && static_cast<size_t>(power) < colours.size();
  return (known ? colours[static_cast<size_t>(power)] : ready::kWhite).withAlpha(alpha);
}

void showLogo(std::span<const Ref<GameObject>> logos, int power) {
  // An index past the table matches no logo either, so it hides them all as -1 does.
  for (size_t i = 0; i < logos.size(); ++i)
    if (GameObject* logo = logos[i].get()) logo->setActive(static_cast<int>(i) == power);
}

}  // namespace random_power

}  // namespace qv

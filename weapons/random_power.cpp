#include "weapons/random_power.h"

#include "engine/object.h"
#include "engine/random.h"

namespace qv {

int drawPower(int count) { return gameRandom().range(0, count); }

Color powerColour(std::span<const Color> colours, int power, float alpha) {
  Color c = power >= 0 && static_cast<size_t>(power) < colours.size() ? colours[static_cast<size_t>(power)]
                                                                        : ready::kWhite;
  c.a = alpha;
  return c;
}

void showPowerLogo(std::span<const Ref<GameObject>> logos, int power) {
  for (size_t i = 0; i < logos.size(); ++i)
    if (GameObject* logo = logos[i].get()) logo->setActive(static_cast<int>(i) == power);
}

bool stepRandomPowerWeapon(RandomPowerFrame& frame, Rigidbody2D* handled) {
  tickCooldown(frame);
  addHandling(frame, handled, frame.maniment);
  cooldownGesture(frame);
  return cooldown::ready(frame.Cooldown);
}

WeaponStatus randomPowerStatus(const RandomPowerFrame& frame, bool power, int loose) {
  WeaponStatus s = cooldownStatus(frame, power, loose);
  s.drawnPower = frame.StatePower;
  return s;
}

}  // namespace qv

// What the weapons whose power hit is one of several powers share: the drawn power `StatePower`, its
// draw through the game's generator, the common step (the cooldown, the handling force with the
// previous step's aim, the aim and, while cooled down, the gesture) and the colours that show the drawn
// power on an indicator. Each weapon shows the power its own way (a colour, a logo) and launches it.
#pragma once

#include <array>
#include <span>

#include "engine/math.h"
#include "weapons/cooldown_frame.h"

namespace qv {

struct RandomPowerFrame : CooldownFrame {
  int StatePower = 0;  // the drawn power: launched at the next release
};

namespace random_power {
// The colours of powers 0, 1 and 2 where an indicator shows the power by its colour.
inline constexpr std::array<Color, 3> kColours{{{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}}};
inline Color colour(int power) { return kColours[static_cast<size_t>(power) % kColours.size()]; }
// The colour of `power` in a weapon's own table of power colours, with `alpha`; white for a power the
// table does not have.
Color colourIn(std::span<const Color> colours, int power, float alpha = 1);
// Shows the logo of `power` among a weapon's power logos and hides the others; -1 hides them all.
void showLogo(std::span<const Ref<GameObject>> logos, int power);
}  // namespace random_power

// The next power: a uniform integer from 0 to `count` - 1.
void drawPower(RandomPowerFrame& frame, int count);

// Steps 1 to 4 of the random-power weapons, in their order: the start lock and the cooldown advance,
// the handling force on `rb` with the previous step's aim, this step's aim, and the gesture while
// cooled down (a release sets directionChosen). True while cooled down.
bool stepRandomPower(RandomPowerFrame& frame);

// The "weapon" trace line of a random-power weapon: the cooldown's, with the drawn power.
WeaponStatus randomPowerStatus(const RandomPowerFrame& frame, bool power = false, int loose = 0);

}  // namespace qv

// What the weapons whose power hit is drawn at random share (pickaxe, guitar, wand, iron hand,
// infinity gauntlet): the cooldown frame plus the drawn power `StatePower`. Each weapon shows the drawn
// power while it is ready (a colour or a logo), performs it on the release and then draws the next one.
// The draws come from the game's one seeded generator, so a replay draws the same powers.
#pragma once

#include <span>
#include <vector>

#include "engine/math.h"
#include "weapons/cooldown_frame.h"

namespace qv {

struct RandomPowerFrame : CooldownFrame {
  int StatePower = 0;
};

// A uniform draw of one of `count` powers, 0 to count - 1.
int drawPower(int count);
inline void drawNextPower(RandomPowerFrame& frame, int count) { frame.StatePower = drawPower(count); }

// The colour that shows `power` in a weapon's table of power colours, with `alpha`; white for a power
// the table does not have.
Color powerColour(std::span<const Color> colours, int power, float alpha = 1);

// Shows the logo of `power` among a weapon's power logos and hides the others; -1 hides them all.
void showPowerLogo(std::span<const Ref<GameObject>> logos, int power);

// The shared steps of a random-power weapon, in order: the counters, the handling force of `maniment`
// on `handled` with the previous step's aim, this step's aim and, while cooled down, the gesture. The
// frame's own indicator (`symboleUlt`) is left alone: each weapon shows its power its own way. True
// while the weapon is ready, the steps in which it shows its drawn power.
bool stepRandomPowerWeapon(RandomPowerFrame& frame, Rigidbody2D* handled);

// The "weapon" trace line of a random-power weapon: the cooldown's, with the drawn power.
WeaponStatus randomPowerStatus(const RandomPowerFrame& frame, bool power = false, int loose = 0);

}  // namespace qv

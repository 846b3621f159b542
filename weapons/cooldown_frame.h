// What the weapons gated by a cooldown share beyond the frame: the remembered aim `Power`, the weapon's
// own body, its handling force and its ready indicator. A behaviour derives from CooldownFrame and
// calls these in its own step order: tick, handling force (with the previous step's aim), aim, and the
// gesture with the indicator while cooled down.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "weapons/weapon_frame.h"

namespace qv {

struct CooldownFrame : WeaponFrame {
  Vec2 direction;
  Vec2 Power;  // the normalised aim of the last step whose aim was not zero
  int Cooldown = 0;
  Ref<Rigidbody2D> rb;  // the weapon's own body, taken on start
  float maniment = 3000;
  Ref<SpriteRenderer> symboleUlt;
  std::string PowerAbility;
};

// The common start: the frame's context (no legs), `rb` from the weapon's own object and the
// indicator in its ready colour.
void startCooldownWeapon(CooldownFrame& frame, GameObject& weapon, Color readyRed = ready::kRed);

// Step 1: the start lock and the cooldown advance.
inline void tickCooldown(CooldownFrame& frame) {
  ++frame.timeFirsAtt;
  cooldown::tick(frame.Cooldown);
}

// Step 2: `direction` x `factor` x step length as an ordinary force on `body`.
void addHandling(const CooldownFrame& frame, Rigidbody2D* body, float factor);

// Steps 3 and 4 without the indicator: this step's aim, normalised, remembered in `Power`, and the
// gesture while cooled down. True on a release.
bool cooldownGesture(CooldownFrame& frame);

// Steps 3 and 4: cooldownGesture, and while cooled down the indicator shows the ready colour.
bool cooldownAim(CooldownFrame& frame, Color readyRed = ready::kRed);

// The steps in one call, for a weapon that launches on directionChosen afterwards: tick, the handling
// force of `maniment` on `handled`, and the aim with the gesture and the indicator.
void stepCooldownWeapon(CooldownFrame& frame, Rigidbody2D* handled, Color readyRed = ready::kRed);

// Plays the power hit's clip once at full volume.
void playPowerAbility(const CooldownFrame& frame);

// What the "weapon" trace line shows of a cooldown weapon, with the weapon's own power and loose parts.
WeaponStatus cooldownStatus(const CooldownFrame& frame, bool power = false, int loose = 0);

}  // namespace qv

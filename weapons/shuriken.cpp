/*
 * Each step pushes the body, reads the aim and, once cooled down, the gesture; NumberShuriken then
 * decides whether a release throws or dashes. It counts 0, 1, 2 over the throws, and at 3 the dash
 * sets it back to 0. Two timers run side by side: Cooldown spaces the power hits, while
 * FireCooldown ends the dash.
 */
#include "weapons/shuriken.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/visual_state.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/random.h"
#include "engine/scene/sprite.h"
#include "weapons/fighter_ghost.h"
#include "weapons/projectile.h"

namespace qv {

void Shuriken::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  rb = object().body();
  gManag = SkinChoose;
  if (symboleUlt) symboleUlt->shown = true;
}

void Shuriken::fixedUpdate() {
  tickCooldown(*this);
  addHandling(*this, rb.get(), maniment);  // with the previous step's aim
  direction = takeAim(*this, *this).normalized();
  rememberAim(Power, direction);
  if (cooldown::ready(Cooldown)) {
    if (Cooldown == 0) announce();
    stepGesture(*this, direction);
  }
  // Counts from 120 and ends the dash on reaching 2, 118 steps later; the last two steps to 0 do
  // nothing more.
  if (FireCooldown > 0 && --FireCooldown == kFireEndsAt) endFireDash();
  if (!directionChosen) return;
  // Set for a throw first; fireDash() replaces it with its own longer value.
  Cooldown = kThrowCooldown;
  directionChosen = false;
  if (NumberShuriken < kThrows)
    throwStar();
  else
    fireDash();
}

// The next power hit shows on the weapon: the star for a throw, the flame for the fire dash.
void Shuriken::announce() {
  if (NumberShuriken < kThrows) {
    if (symboleUlt) symboleUlt->shown = true;
  } else if (FireCooldownIndic) {
    setDrawn(*FireCooldownIndic, true);
  }
}

void Shuriken::throwStar() {
  playPowerAbility(*this);
  if (symboleUlt) symboleUlt->shown = false;
  // Counted before the star is checked, so a weapon without one still reaches the dash on the
  // fourth release.
  ++NumberShuriken;
  if (!Montagne) return;
  // A star still flying starts afresh rather than adding the new throw to its flight.
  launch(*Montagne, object(), {}, 180, 0, true);
  if (Rigidbody2D* star = Montagne->body()) {
    // The push follows the aim itself, so the 180 degree turn given to launch() does not change
    // the direction of flight.
    star->addImpulse(Power * kThrow);
    star->addTorque(static_cast<float>(gameRandom().range(-200, 200)));
  }
}

void Shuriken::fireDash() {
  if (source) source->playOneShot(PowerAbilityUltime, 1);
  if (FireCooldownIndic) setDrawn(*FireCooldownIndic, false);
  FireCooldown = kFireSteps;
  // Scaled in place, so every dash needs exactly one endFireDash() to divide it back; two in a row
  // would leave the force 400 times as strong.
  maniment *= kFireHandling;
  Cooldown = kDashCooldown;
  if (fire) fire->setActive(true);
  setOwnCollider(false);
  setFighterGhost(PlayerParent.get(), 0, layer::kGhost);
  if (rb) rb->addImpulse(Power * kDash);
  NumberShuriken = 0;
}

void Shuriken::endFireDash() {
  maniment /= kFireHandling;
  if (fire) fire->setActive(false);
  restoreFighter(PlayerParent.get(), PlayerOneOrTwo, gManag.get());
  setOwnCollider(true);
}

void Shuriken::setOwnCollider(bool on) {
  if (auto* own = object().get<Collider2D>()) own->setEnabled(on);
}

WeaponStatus Shuriken::status() const {
  WeaponStatus s = cooldownStatus(*this, FireCooldown > kFireEndsAt || (Montagne && Montagne->activeSelf()));
  s.loose = Montagne && Montagne->activeSelf() ? 1 : 0;
  return s;
}

}  // namespace qv

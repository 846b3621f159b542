/*
 * Fires one of three powers, chosen by StatePower, and draws the next as soon as one has gone. A
 * step runs stepRandomPower, then moves the laser and the blast with the guitar, and only then
 * launches, so launch has to place its own part. The laser also locks the guitar's rotation, which
 * fixedUpdate counts down and releases.
 */
#include "weapons/guitarre.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"

namespace qv {

void Guitarre::start() {
  startCooldownWeapon(*this, object());
  drawPower(*this, kPowers);
  ready::paint(symboleUlt.get(), random_power::colour(StatePower));
  if (!Laser || !UpSouffle || !RandomAttackNote)
    logWarning("Guitarre on " + object().path() + ": missing a power's part");
}

void Guitarre::fixedUpdate() {
  if (stepRandomPower(*this)) ready::paint(symboleUlt.get(), random_power::colour(StatePower));
  if (Cooldown > kFollowAbove) follow();
  if (directionChosen) launch();
  if (CountLaserBlock > 0) {
    --CountLaserBlock;
    // Released once, as the counter reaches 1; only the rotation flag is cleared, so other freezes
    // on the body stay.
    if (CountLaserBlock == 1 && rb) rb->setConstraints(rb->constraints() & ~freeze::kRotation);
  }
}

// The laser and the blast ride with the guitar, whether they are out or not.
void Guitarre::follow() {
  const GameObject& guitar = object();
  if (UpSouffle) UpSouffle->setPosition(guitar.position());
  if (Laser) Laser->setPositionAndRotation(guitar.position(), guitar.rotation() + kLaserTurn);
}

void Guitarre::play(const std::string& clip) {
  if (source) source->playOneShot(clip, 1);
}

void Guitarre::launch() {
  Cooldown = kCooldown;
  directionChosen = false;
  const GameObject& guitar = object();
  if (StatePower == 1) {
    play(PowerAbilityMONTE);
    if (UpSouffle) {
      UpSouffle->setPosition(guitar.position());
      UpSouffle->setActive(true);
    }
  } else if (StatePower == 2) {
    play(PowerAbilitySTAGNE);
    if (RandomAttackNote) {
      // Started afresh, so a swarm still out is sent again from the guitar.
      RandomAttackNote->setActive(false);
      RandomAttackNote->setPosition(guitar.position());
      RandomAttackNote->setActive(true);
      // The notes are not carried by follow: they get their speed here and fly on alone.
      if (Rigidbody2D* notes = RandomAttackNote->body()) {
        notes->setVelocity(Power * noteSpeed);
        notes->setAngularVelocity(noteSpin);
      }
    }
  } else {
    play(PowerAbilityATTACK);
    if (Laser) {
      Laser->setPositionAndRotation(guitar.position(), guitar.rotation() + kLaserTurn);
      Laser->setActive(true);
    }
    if (rb) rb->setConstraints(rb->constraints() | freeze::kRotation);
    CountLaserBlock = kLaserBlock;
  }
  drawPower(*this, kPowers);
  // The next power is already drawn, but its colour waits until stepRandomPower returns true.
  ready::paint(symboleUlt.get(), ready::kWhite);
}

WeaponStatus Guitarre::status() const {
  int loose = 0;
  for (const Ref<GameObject>* part : {&Laser, &UpSouffle, &RandomAttackNote})
    if (*part && (*part)->activeSelf()) ++loose;
  // A running cooldown alone is not a power in use: a part must be out too.
  return cooldownStatus(*this, Cooldown > 0 && loose > 0, loose);
}

}  // namespace qv

/*
 * Steers the sword's own body and runs its power hit from one meter, Propulsion: the repeating
 * refill drives it down, the hit burns it up, and a launch checks it. Each step reads the aim,
 * looks for a release, advances a running hit, steers, and handles a launch last, so a new hit
 * first moves the blade on the next step. Contacts set choctime, which suspends steering.
 */
#include "weapons/two_player_sword.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "weapons/projectile.h"

namespace qv {

EpeDoublePlayer::EpeDoublePlayer() { bind("recupstate", [this] { recupstate(); }); }

void EpeDoublePlayer::start() {
  // Must be set before start runs: otherwise no refill is scheduled and Base is not saved.
  if (!active) return;
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  invokeRepeating("recupstate", 0.7, 0.4);
  if (SwordCharge) Base = SwordCharge->startColor;
}

void EpeDoublePlayer::recupstate() {
  if (!active) return;
  // Can overshoot for one call: -3.3 goes to -3.6, and the next call sets -3.4. It runs during a
  // power hit too, giving back about four steps of burn.
  Propulsion = Propulsion > charge::kFull ? Propulsion - kRefill : charge::kFull;
  drawMeter();
}

void EpeDoublePlayer::drawMeter() {
  if (SwordCharge) SwordCharge->setPoint(1, {0, Propulsion, 0});
}

void EpeDoublePlayer::fixedUpdate() {
  if (!active) return;
  float step = engine().fixedDeltaTime();
  // The aim: held on the power hit's line early in it, otherwise the side's stick (or the computer's
  // direction, as every weapon reads it).
  direction = RecupHit > charge::kAimLock - 1 ? Powerhit / 2 : takeAim(*this, *this);
  // Powerhit is stored at twice the aim, so the held aim above, which is half of it, writes the
  // same value back.
  rememberAim(Powerhit, direction, 2);
  direction = direction.normalized();
  // No finger test: a stick back at the centre releases at once.
  if (direction.sqrLength() > 0.2f && startLockOver(*this)) PowerhitReady = true;
  if (direction.sqrLength() == 0 && PowerhitReady) {
    PowerhitReady = false;
    directionChosen = true;
  }
  ++timeFirsAtt;
  // The blade stays black after a burnt-out hit until the meter is full again, not merely past the
  // launch level.
  if (charge::full(Propulsion) && zeroAtteintGaz) {
    zeroAtteintGaz = false;
    if (SwordCharge) SwordCharge->startColor = Base;
  }
  if (RecupHit > 0) {
    --RecupHit;
    if (charge::burn(Propulsion)) {
      drawMeter();
      if (rb) rb->movePosition(rb->position() + Powerhit * (speed2 * step));
    } else {
      Powerhit = {};
      Propulsion = 0;
      if (Gaz) Gaz->setActive(false);
      zeroAtteintGaz = true;
    }
  }
  if (choctime > 0)
    --choctime;
  else if (RecupHit <= charge::kAimLock && rb)
    rb->movePosition(rb->position() + direction * (speed * step));
  if (directionChosen) {
    drawMeter();
    // From empty, ten refills give -3.0, which is refused, and eleven give -3.3, which launches. A
    // refused release is dropped, since directionChosen is cleared either way.
    if (Propulsion <= kLaunchCharge && startLockOver(*this)) {
      RecupHit = kPowerSteps;
      if (Gaz) Gaz->setActive(true);
      if (SwordCharge) SwordCharge->startColor = ready::kBlack;
    }
    directionChosen = false;
  }
}

void EpeDoublePlayer::showClash(Vec2 at) {
  if (!collision) return;
  collision->setActive(false);
  showImpact(collision.get(), at);
}

void EpeDoublePlayer::onCollisionEnter(const Collision& contact) {
  if (!contact.object) return;
  rbautre = contact.body;
  float v = contact.relativeSpeed();
  Vec2 at = object().position().xy();
  GameObject& other = *contact.object;
  if (other.compareTag("arme")) {
    // A clash at speed 30 stuns for 20 steps; from about 105 up the cap of 70 holds.
    choctime = std::min(static_cast<int>(std::lround(v / 1.5f)), kLongestStun);
    for (Vec2 p : contact.points) {
      if (v > 15 && !(collision && collision->activeInHierarchy())) showClash(p);
      if (rbautre) rbautre->addForce((p - at).normalized() * (v + chocpower));
    }
  } else if (other.compareTag("pointfaible")) {
    float m = v / 7;
    for (Vec2 p : contact.points) {
      if (m > 5 && !(collision && collision->activeInHierarchy())) showClash(p);
      // The offset is not normalised here, so a contact farther from the sword's position is
      // shoved harder, unlike the weapon clash above.
      if (rbautre) rbautre->addForce((p - at) * (m * chocpower));
    }
  } else if (other.compareTag("membre") || other.compareTag("tete")) {
    // At speed 30 a head gives 9.5 and a limb 7.5. While the clash effect is showing, m halves
    // again at each contact point: 4.75, then 2.375.
    float m = other.compareTag("tete") ? v / 10 + 6.5f : v / 15 + 5.5f;
    for (Vec2 p : contact.points) {
      if (collision && collision->activeInHierarchy())
        m /= 2;
      else
        showClash(p);
      if (rbautre) rbautre->addForce((p - at) * (m * chocpower));
    }
  }
}

WeaponStatus EpeDoublePlayer::status() const {
  WeaponStatus s;
  s.charge = Propulsion;
  s.powerhitReady = PowerhitReady;
  s.power = RecupHit > 0;
  return s;
}

}  // namespace qv

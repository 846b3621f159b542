/*
 * Runs the weapon as two states told apart by whether the hinge is enabled: throwIt and catchIt
 * switch it, along with the push, damage and indicator. fixedUpdate refreshes Distance first,
 * since the pull, the catch test and the collision impulses read it. Collisions count in flight
 * only; they start two countdowns, TimeRepear for the ghost layer and timeRecoverBoomerang for the
 * return impulses, which fixedUpdate runs down.
 */
#include "weapons/boomerang.h"

#include <cmath>

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"

namespace qv {

void Boomerang::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  BoomStat = object().get<WeaponCollisionManager>();
  InitialLayer = object().layer();
  rb = object().body();
  if (BoomGrab) BoomGrab->setEnabled(true);
  ready::paint(ImageIsReady.get(), ready::colour(isBlue));
  if (!rb || !BoomGrab || !bras) logWarning("Boomerang on " + object().path() + ": missing body, hinge or hand");
}

bool Boomerang::held() const { return BoomGrab && BoomGrab->enabled(); }

// With no hand set this is zero, so there is no pull and Distance counts as within catching range.
Vec2 Boomerang::towardHand() const { return bras ? bras->position().xy() - object().position().xy() : Vec2{}; }

void Boomerang::fixedUpdate() {
  ++timeFirsAtt;
  // With the default retrunspeed the pull below is 7 * 0.5 * 1 = 3.5 at 7 units and 14 * 0.5 * 2 =
  // 14 at 14 units.
  Distance = towardHand().length();
  // The return pull, held or flying: it grows with the square of the distance.
  if (rb) rb->addForce(towardHand() * (retrunspeed * std::fabs(Distance / 7)));

  direction = takeAim(*this, *this).normalized();
  rememberAim(power, direction);
  if (held()) stepGesture(*this, direction);
  if (directionChosen) {
    if (source) source->playOneShot(PowerAbility, 1);
    if (held()) throwIt();
  }

  if (!held()) {
    ++timeToRetakeBoomerang;
    // A throw starts near the hand, so without the step count it would be caught at once.
    if (timeToRetakeBoomerang >= kCatchAfter && Distance < kCatchWithin) catchIt();
  }

  if (rb) {
    Vec2 v = rb->velocity();
    Veloce = v.length();
    if (v.sqrLength() > kSpeedCap * kSpeedCap) rb->setVelocity(v * (kSpeedCap / Veloce));
  }

  if (TimeRepear > 0) --TimeRepear;
  if (TimeRepear <= 2) setLayers(InitialLayer);

  if (timeRecoverBoomerang > 0) {
    --timeRecoverBoomerang;
    // Acting at 2 and re-arming at 40 gives a flying boomerang an impulse every 38 steps; once
    // caught, the count runs out to 0.
    if (timeRecoverBoomerang == 2) {
      if (rb) rb->addImpulse(towardHand() * (retrunspeed * 3));
      if (!held()) timeRecoverBoomerang = kReturnEvery;
    }
  }
}

void Boomerang::throwIt() {
  directionChosen = false;
  BoomGrab->setEnabled(false);
  if (rb) {
    rb->addImpulse(power * (speed * 1.3f));
    rb->addTorque(speed * 5);
  }
  // Drops a return countdown left over from the last flight, which would otherwise tug the new
  // throw back.
  timeRecoverBoomerang = 0;
  setStats(kThrownPush, kThrownDamage);
  ready::paint(ImageIsReady.get(), ready::kWhite);
}

void Boomerang::catchIt() {
  if (BoomGrab) BoomGrab->setEnabled(true);
  ready::paint(ImageIsReady.get(), ready::colour(isBlue));
  timeToRetakeBoomerang = 0;
  directionChosen = false;
  setStats(kHeldPush, kHeldDamage);
  ready::paint(ImageIsReady.get(), ready::colour(isBlue));
}

void Boomerang::setStats(float push, float damage) {
  if (!BoomStat) return;
  BoomStat->chocpowerWeapon = push;
  BoomStat->DAMAGE = damage;
}

void Boomerang::onCollisionEnter(const Collision& contact) {
  if (held() || !contact.object) return;
  int otherLayer = contact.object->layer();
  if (otherLayer == layer::kBlueBody || otherLayer == layer::kRedBody) {
    passThrough();
    for (Vec2 point : contact.points) showHit(point);
    timeRecoverBoomerang = kFirstReturnAfterFighter;
    return;
  }
  GameObject* struck = contact.bodyObject ? contact.bodyObject : contact.object;
  if (!struck->compareTag("arme")) return;
  passThrough();
  timeRecoverBoomerang = kReturnEvery;
  // A weapon's body may be struck through a part without the tag: that starts the countdowns but
  // gives no flash or impulse.
  if (!contact.object->compareTag("arme")) return;
  for (Vec2 point : contact.points) {
    showHit(point);
    if (rb) rb->addImpulse(towardHand() * (retrunspeed / 7 * std::fabs(Distance / 5)));
  }
}

// A few steps on the ghost layer, so one throw does not hit the same fighter over and over.
void Boomerang::passThrough() {
  setLayers(layer::kGhost);
  TimeRepear = kPassThrough;
}

void Boomerang::setLayers(int layerNumber) {
  if (object().layer() != layerNumber) object().setLayer(layerNumber);
  if (AutreBoomerang && AutreBoomerang->layer() != layerNumber) AutreBoomerang->setLayer(layerNumber);
}

void Boomerang::showHit(Vec2 point) {
  if (!explosion) return;
  // Switched off first so that an effect still active from the last hit is switched on anew.
  explosion->setActive(false);
  explosion->setActive(true);
  explosion->setPosition({point, explosion->position().z});
}

WeaponStatus Boomerang::status() const {
  WeaponStatus s;
  s.powerhitReady = PowerhitReady;
  s.power = !held();
  return s;
}

}  // namespace qv

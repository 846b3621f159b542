#include "weapons/pioche.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"

namespace qv {

void Pioche::start() {
  startCooldownWeapon(*this, object());
  drawPower(*this, kPowers);
  showLogo();
  if (!Tnt || !Rock || !Piston || !Logo) logWarning("Pioche on " + object().path() + ": missing a power's part");
}

GameObject* Pioche::logoOf(int power) const {
  const Ref<GameObject>* logos[] = {&TntLogo, &RockLogo, &PistonLogo};
  return power >= 0 && power < kPowers ? logos[power]->get() : nullptr;
}

void Pioche::showLogo() {
  if (Logo) Logo->setActive(true);
  if (GameObject* logo = logoOf(StatePower)) logo->setActive(true);
}

void Pioche::fixedUpdate() {
  if (stepRandomPower(*this)) {
    // The next power is drawn as the cooldown ends, so the logo shown is the power launched next.
    if (Cooldown == 0) {
      drawPower(*this, kPowers);
      showLogo();
    }
    if (symboleUlt) symboleUlt->shown = false;
  }
  if (directionChosen) launch();
}

void Pioche::placeAhead(GameObject& part, float turn) const {
  const GameObject& pick = object();
  part.setActive(false);
  part.setPositionAndRotation(pick.position() + Vec3{rotate(kAhead, pick.rotation()), 0}, pick.rotation() + turn);
}

void Pioche::launch() {
  directionChosen = false;
  playPowerAbility(*this);
  Cooldown = kCooldown;
  if (Logo) Logo->setActive(false);
  switch (StatePower) {
    case 0:
      if (Tnt) {
        Tnt->setActive(false);
        Tnt->setPosition(object().position());
        Tnt->setActive(true);
        if (Rigidbody2D* body = Tnt->body()) {
          body->setVelocity({});
          body->addImpulse(Power * kThrow);
        }
      }
      break;
    case 1:
      // Upright wherever the pick points: a rock turned with the pick would grow sideways.
      if (Rock) {
        placeAhead(*Rock, 0);
        Rock->setRotation(0);
        Rock->setActive(true);
      }
      break;
    default:
      // Turned round, so the piston grows along the pick's -x, away from the fighter.
      if (Piston) {
        placeAhead(*Piston, 180);
        Piston->setActive(true);
      }
      break;
  }
  if (GameObject* logo = logoOf(StatePower)) logo->setActive(false);
  ready::paint(symboleUlt.get(), ready::kWhite);
  if (symboleUlt) symboleUlt->shown = true;
}

WeaponStatus Pioche::status() const {
  int loose = 0;
  for (const Ref<GameObject>* part : {&Tnt, &Rock, &Piston})
    if (*part && (*part)->activeSelf()) ++loose;
  return cooldownStatus(*this, Cooldown > 0 && loose > 0, loose);
}

}  // namespace qv

/*
 * Swings the brush by a force along the aim and turns a released flick into a throw of its single
 * ink blob. Each fixed step ticks the cooldown, applies the force, reads the aim and then calls
 * throwInk() if the flick was let go. The sprite is white from the throw until the cooldown is
 * ready again, when it takes the side's colour.
 */
#include "weapons/pinceau.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "weapons/encre.h"

namespace qv {

void Pinceau::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  ready::paint(ImageIsReady.get(), ready::colour(isBlue));
  if (!rb || !Encre || !Encre->body()) logWarning("Pinceau on " + object().path() + ": missing body or ink; no throw");
}

void Pinceau::fixedUpdate() {
  tickThrust(*this);
  // The handling force takes the previous step's aim.
  if (rb) rb->addForce(YoyoMoove * (speed * engine().fixedDeltaTime()));
  if (thrustAim(*this, takeAim(*this, *this))) throwInk();
  if (cooldown::ready(Cooldown)) ready::paint(ImageIsReady.get(), ready::colour(isBlue));
}

// A new throw starts the blob afresh whatever it was doing, which also lets go of a link.
void Pinceau::throwInk() {
  directionChosen = false;
  Cooldown = kCooldown;
  ready::paint(ImageIsReady.get(), ready::kWhite);
  if (source) source->playOneShot(PowerAbility, kThrowVolume);
  // Without a blob the flick still costs the cooldown and plays its sound.
  if (!Encre) return;
  Encre->setActive(false);
  Encre->setPositionAndRotation(object().position(), object().rotation());
  Encre->setActive(true);
  if (Rigidbody2D* blob = Encre->body()) {
    // The blob is reused, so its old motion is cleared first; otherwise it would add to the new
    // impulse.
    blob->setVelocity({});
    blob->addImpulse(YoyoPower * kThrow);
  }
}

std::vector<std::string> Pinceau::clips() const {
  std::vector<std::string> all{PowerAbility};
  if (Encre)
    if (auto* ink = Encre->get<qv::Encre>())
      for (const std::string* clip : {&ink->PowerAbilityLink, &ink->PowerAbilitySolid, &ink->PowerAbilityCaisse})
        all.push_back(*clip);
  return all;
}

WeaponStatus Pinceau::status() const {
  WeaponStatus s;
  s.cooldown = Cooldown;
  s.powerhitReady = PowerhitReady;
  auto* ink = Encre ? Encre->get<qv::Encre>() : nullptr;
  // Follows the blob, not the cooldown: the power lasts as long as the blob stays active.
  s.power = Encre && Encre->activeSelf();
  s.loose = ink ? ink->partsOut() : 0;
  return s;
}

}  // namespace qv

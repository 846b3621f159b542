#include "weapons/baguette.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/particle_effect.h"

namespace qv {

void Baguette::findTrail() { TrailBaguette = Baguet ? Baguet->get<ParticleEffect>() : nullptr; }

void Baguette::start() {
  startCooldownWeapon(*this, object());
  findTrail();
  drawPower(*this, kPowers);
  showPower();
  if (arrow.empty() || caisse.empty() || Teleportation.empty() || !TrailBaguette)
    logWarning("Baguette on " + object().path() + ": missing a pool or the trail");
}

// The trail takes the drawn power's colour, and so does the tip.
void Baguette::showPower() {
  Color colour = random_power::colour(StatePower);
  if (TrailBaguette) TrailBaguette->setStartColor(colour);
  ready::paint(symboleUlt.get(), colour);
}

void Baguette::fixedUpdate() {
  if (stepRandomPower(*this)) {
    findTrail();
    showPower();
  }
  if (directionChosen) launch();
}

void Baguette::play(const std::string& clip) {
  if (source) source->playOneShot(clip, 1);
}

void Baguette::launch() {
  Cooldown = kCooldown;
  directionChosen = false;
  const GameObject& wand = object();
  // An exhausted pool spawns nothing and stays silent; the cooldown runs all the same.
  if (StatePower == 0) {
    if (GameObject* bolt = firstFree(arrow)) {
      qv::launch(*bolt, wand, {-speed, -speed});
      play(PowerAbilityAttack);
    }
  } else if (StatePower == 1) {
    if (GameObject* crate = firstFree(caisse)) {
      qv::launch(*crate, wand, {-2 * speed, -2 * speed});
      crate->rotate(kCrateTurn);
      crate->translate({kCrateShift, 0});
      play(PowerAbilityShield);
    }
  } else if (GameObject* orb = firstFree(Teleportation)) {
    qv::launch(*orb, wand, {-speed / 1.5f, -speed / 1.5f});
    play(PowerAbilityTeleport);
  }
  drawPower(*this, kPowers);
  findTrail();
  // The tip shows it is spent; the trail keeps its colour until the wand is ready again.
  ready::paint(symboleUlt.get(), ready::kWhite);
}

WeaponStatus Baguette::status() const {
  int loose = inFlight(arrow) + inFlight(caisse) + inFlight(Teleportation);
  return cooldownStatus(*this, Cooldown > 0 && loose > 0, loose);
}

}  // namespace qv

/*
 * Each hazard waits for a collision and then switches itself off, repaints itself or lets its body
 * fall. Mines and crates count physics steps and put another object in their place, while walls
 * count blows. Mines, walls and crates put their state back when disabled, so a copy that is
 * switched on again starts fresh.
 */
#include "modes/level_hazards.h"

#include "core/layers.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"

namespace qv {

namespace {

AudioSource* effectsSource(Engine& engine) {
  GameObject* effects = engine.find("SoundEffect");
  return effects ? effects->get<AudioSource>() : nullptr;
}

}  // namespace

void TrapController::start() {
  if (!source) source = effectsSource(engine());
  reset();
}

void TrapController::reset() {
  Etat = false;
  timeDisapear = 0;
  if (piege) setTint(*piege, {1, 1, 1, 1});
}

void TrapController::onCollisionEnter(const Collision& contact) {
  const GameObject* other = contact.object;
  // A mine already lit ignores further touches, so they cannot restart its fuse.
  if (!other || Etat) return;
  bool fighter = other->layer() == layer::kBlueBody || other->layer() == layer::kRedBody;
  if (!fighter && !other->compareTag("arme")) return;
  AudioSource* speaker = source ? source.get() : effectsSource(engine());
  if (speaker) speaker->playOneShot(PowerAbility, 0.2f);
  Etat = true;
  if (piege) setTint(*piege, ColorGrenade);
}

void TrapController::fixedUpdate() {
  // The count rises before the comparison: steps one and two return, and the third blows.
  if (!Etat || ++timeDisapear < kFuseSteps) return;
  timeDisapear = 0;
  // Taken before the switch-off, so the blast stands where the mine was.
  Vec3 at = object().position();
  object().setActive(false);
  if (Explose) {
    Explose->setPosition(at);
    Explose->setActive(true);
  }
}

void BlockerController::start() {
  Hp = 1;
  if (Block && !source) source = effectsSource(engine());
}

// The look darkens with the wall's strength, from its own colour.
void BlockerController::paint() {
  if (!AppBlock) return;
  // The unharmed colour is read once, before the first tint; reading it later would darken an
  // already darkened look.
  if (!seen_) whole_ = tintColor(*AppBlock), seen_ = true;
  setTint(*AppBlock, {whole_.r * Hp, whole_.g * Hp, whole_.b * Hp, whole_.a});
}

void BlockerController::onDisable() {
  Hp = 1;
  paint();
}

void BlockerController::onCollisionEnter(const Collision& contact) {
  if (!contact.object || !contact.object->compareTag("arme")) return;
  Hp -= kBlow;
  // Sixteen blows leave about 0.04 and the seventeenth goes below zero. Switching off runs
  // onDisable, which restores strength and colour.
  if (Hp <= 0) {
    object().setActive(false);
    return;
  }
  paint();
  if (Block && source) {
    const std::string* clips[] = {&CoupArme1, &CoupArme2, &CoupArme3};
    // The remaining strength is also the volume: 0.94 after the first blow, fading as the wall
    // weakens.
    source->playOneShot(*clips[gameRandom().range(0, 3)], Hp);
  }
}

void AppTimerController::fixedUpdate() {
  if (++time >= kSteps) turn();
}

void AppTimerController::onCollisionEnter(const Collision&) {
  time = 0;
  turn();
}

void AppTimerController::turn() {
  if (ObjectApparaitre) {
    // Switched off first, so that turning it on runs its enable step even if it was already
    // active.
    ObjectApparaitre->setActive(false);
    ObjectApparaitre->setPosition(object().position());
    ObjectApparaitre->setActive(true);
  }
  object().setActive(false);
}

void ForMapBatimenty::onCollisionEnter(const Collision&) {
  if (Rigidbody2D* body = object().body(); body && body->isKinematic()) body->setKinematic(false);
}

}  // namespace qv

/*
 * Runs an enemy through one touch: the first collision that counts sets HasTouch, and from then on
 * the repeating call stops aiming the body and counts time down. Once time is negative,
 * fixedUpdate switches the object off, and onDisable refills the count for the next life.
 */
#include "fighter/ai_hp.h"

#include "core/life_bar.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/player_direction.h"

namespace qv {

namespace {
constexpr int kVanishTicks = 3;
}  // namespace

AiHp::AiHp() { bind("fixeJoueur", [this] { fixeJoueur(); }); }

void AiHp::start() {
  rb = object().body();
  invokeRepeating("fixeJoueur", 0.7, 0.4);
}

void AiHp::onEnable() {
  if (MouvementAi) MouvementAi->setEnabled(true);
  HasTouch = false;
  if (yeuxMort) yeuxMort->setActive(false);
  if (yeuxNormal) yeuxNormal->setActive(true);
  // The cap is tested before the step, so a speed of 7.4 still rises to 7.9.
  if (MouvementAi && MouvementAi->speed < kTopSpeed) MouvementAi->speed += 0.5f;
}

void AiHp::onDisable() {
  // Left negative, time would make fixedUpdate switch the object off again right after it is
  // enabled.
  time = kVanishTicks;
  HasTouch = false;
}

void AiHp::onCollisionEnter(const Collision& collision) {
  GameObject* other = collision.object;
  if (!other) return;
  if (other->compareTag("arme") && !HasTouch) {
    // Sets HasTouch, so the body test below cannot also cost life for this same collision.
    die();
    if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += 1;
  }
  if (other->layer() == layer::kBlueBody && !HasTouch) {
    if (JoueurVIe) JoueurVIe->takeLife(kTouchDamage);
    die();
  }
}

void AiHp::die() {
  HasTouch = true;
  if (MouvementAi) MouvementAi->setEnabled(false);
  time = kVanishTicks;
  if (yeuxMort) yeuxMort->setActive(true);
  if (yeuxNormal) yeuxNormal->setActive(false);
}

void AiHp::fixeJoueur() {
  if (HasTouch) {
    // From 3 the ticks give 2, 1, 0, -1, and only the fourth passes the test in fixedUpdate.
    --time;
    return;
  }
  if (!MouvementAi) return;
  Vec2 d = MouvementAi->direction;
  object().setRotation(atan2Deg(d.y, d.x) - angleRot);
}

void AiHp::fixedUpdate() {
  if (time < 0) object().setActive(false);
}

}  // namespace qv

#include "fighter/ai_hp.h"

#include "core/health_bar.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/player_direction.h"

namespace qv {

namespace {
constexpr int kVanishTicks = 3;
}  // namespace

Ai_HP::Ai_HP() { bind("fixeJoueur", [this] { fixeJoueur(); }); }

void Ai_HP::start() {
  rb = object().body();
  invokeRepeating("fixeJoueur", 0.7, 0.4);
}

void Ai_HP::onEnable() {
  if (MouvementAi) MouvementAi->setEnabled(true);
  HasTouch = false;
  if (yeuxMort) yeuxMort->setActive(false);
  if (yeuxNormal) yeuxNormal->setActive(true);
  if (MouvementAi && MouvementAi->speed < kTopSpeed) MouvementAi->speed += 0.5f;
}

void Ai_HP::onDisable() {
  time = kVanishTicks;
  HasTouch = false;
}

void Ai_HP::onCollisionEnter(const Collision& collision) {
  GameObject* other = collision.object;
  if (!other) return;
  if (other->compareTag("arme") && !HasTouch) {
    die();
    if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += 1;
  }
  if (other->layer() == layer::kBlueBody && !HasTouch) {
    if (JoueurVIe) JoueurVIe->Hp -= kTouchDamage;
    die();
  }
}

void Ai_HP::die() {
  HasTouch = true;
  if (MouvementAi) MouvementAi->setEnabled(false);
  time = kVanishTicks;
  if (yeuxMort) yeuxMort->setActive(true);
  if (yeuxNormal) yeuxNormal->setActive(false);
}

void Ai_HP::fixeJoueur() {
  if (HasTouch) {
    --time;
    return;
  }
  if (!MouvementAi) return;
  Vec2 d = MouvementAi->direction;
  object().setRotation(atan2Deg(d.y, d.x) - angleRot);
}

void Ai_HP::fixedUpdate() {
  if (time < 0) object().setActive(false);
}

}  // namespace qv

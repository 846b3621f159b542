#include "weapons/scythe.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "weapons/fighter_ghost.h"

namespace qv {

void Scythe::start() {
  startCooldownWeapon(*this, object());
  gManag = SkinChoose;
}

void Scythe::fixedUpdate() {
  stepCooldownWeapon(*this, rb.get());
  if (directionChosen) launch();
  if (Cooldown >= kShrinkUntil) followWithZone();
  if (Cooldown == kSolidAgain) restoreFighter(PlayerParent.get(), PlayerOneOrTwo, gManag.get());
}

void Scythe::launch() {
  playPowerAbility(*this);
  Cooldown = kCooldown;
  if (ObjectEnvoi) {
    ObjectEnvoi->setPositionAndRotation(object().position(), object().rotation());
    ObjectEnvoi->setActive(true);
    if (auto* area = ObjectEnvoi->get<CircleCollider2D>()) area->setRadius(kZoneRadius);
  }
  ready::paint(symboleUlt.get(), ready::kBlack);
  setFighterGhost(PlayerParent.get(), kGhostAlpha, layer::kGhost);
  directionChosen = false;
}

void Scythe::followWithZone() {
  // The zone's own timer switches it off before the radius could reach zero; a zone that is off
  // keeps its last radius, and the radius never goes below zero.
  if (!ObjectEnvoi || !ObjectEnvoi->activeSelf()) return;
  if (auto* area = ObjectEnvoi->get<CircleCollider2D>()) area->setRadius(std::max(0.0f, area->radius() - kZoneShrink));
  ObjectEnvoi->setPosition(object().position());
}

WeaponStatus Scythe::status() const {
  bool zone = ObjectEnvoi && ObjectEnvoi->activeSelf();
  return cooldownStatus(*this, Cooldown >= kShrinkUntil && zone, zone ? 1 : 0);
}

}  // namespace qv

#include "weapons/scythe.h"

#include <algorithm>
#include <vector>

#include "core/game_manager.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

void Scythe::start() {
  startCooldownWeapon(*this, object());
  gManag = SkinChoose;
}

void Scythe::fixedUpdate() {
  stepCooldownWeapon(*this, rb.get());
  if (directionChosen) launch();
  if (Cooldown >= kShrinkUntil) followWithZone();
  if (Cooldown == kSolidAgain) {
    bool blueLayers = !PlayerOneOrTwo || rulesOf(gManag.get()).redJoinsBlue();
    setGhost(1, blueLayers ? layer::kBlueBody : layer::kRedBody);
  }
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
  setGhost(kGhostAlpha, layer::kGhost);
  directionChosen = false;
}

void Scythe::followWithZone() {
  // The zone's own timer switches it off before the radius could reach zero; a zone that is off
  // keeps its last radius, and the radius never goes below zero.
  if (!ObjectEnvoi || !ObjectEnvoi->activeSelf()) return;
  if (auto* area = ObjectEnvoi->get<CircleCollider2D>()) area->setRadius(std::max(0.0f, area->radius() - kZoneShrink));
  ObjectEnvoi->setPosition(object().position());
}

void Scythe::setGhost(float alpha, int layer) {
  if (!PlayerParent) return;
  std::vector<SpriteRenderer*> sprites;
  PlayerParent->visit([&](GameObject& o) {
    if (o.compareTag("arme")) return;
    sprites.clear();
    o.getAll(sprites);
    if (sprites.empty()) return;
    for (SpriteRenderer* s : sprites) s->setAlpha(alpha);
    o.setLayer(layer);
  });
}

WeaponStatus Scythe::status() const {
  bool zone = ObjectEnvoi && ObjectEnvoi->activeSelf();
  return cooldownStatus(*this, Cooldown >= kShrinkUntil && zone, zone ? 1 : 0);
}

}  // namespace qv

/*
 * Makes switching the bomb off the moment it explodes: contacts merely raise the count in its
 * DestroyerManager, and onDisable plays the sound and places the blast.
 */
#include "weapons/bomb_blast_manager.h"

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"
#include "fighter/destroyer_manager.h"

namespace qv {

void BombBlastManager::start() {
  if (source) return;
  GameObject* effects = engine().find("SoundEffect");
  source = effects ? effects->get<AudioSource>() : nullptr;
}

void BombBlastManager::onCollisionEnter(const Collision& contact) {
  GameObject* other = contact.object;
  if (other && other->layer() == layer::kGround && other->compareTag("sol")) return;
  // Each such contact multiplies again: a count of 10 becomes 30, then 90.
  if (auto* fuse = object().get<DestroyerManager>()) fuse->time *= kFuseShortening;
}

void BombBlastManager::onDisable() {
  // A bomb cleared with its scene or its pool leaves no blast behind.
  if (object().destroyed() || engine().unloading()) return;
  if (source) source->playOneShot(PowerAbilityEXPLOSE, 1);
  if (!Explosion) return;
  // Placed before it is switched on; the blast keeps its own z.
  Explosion->setPosition({object().position().xy(), Explosion->position().z});
  Explosion->setActive(true);
}

}  // namespace qv

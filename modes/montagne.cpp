/*
 * Grows an object by rescaling it each fixed step while it is on, and resets it to nothing when it
 * goes off. The collision handler relies on that reset: switching the target off and on again
 * restarts the growth from zero.
 */
#include "modes/montagne.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"

namespace qv {

AudioSource* Montagne::soundEffect() {
  GameObject* effects = engine().find("SoundEffect");
  return effects ? effects->get<AudioSource>() : nullptr;
}

void Montagne::start() {
  if (HasSound && !source) source = soundEffect();
  GameObject* gmObject = engine().find("GameManager");
  gManag = gmObject ? gmObject->get<GameManager>() : nullptr;
}

void Montagne::onEnable() {
  if (!HasSound) return;
  if (AudioSource* effects = soundEffect()) effects->playOneShot(PowerAbility);
}

void Montagne::fixedUpdate() {
  object().setLocalScale({taille / rationTaille, taille, taille});
  // Growth slows as the size nears Maxtaille x rationGrossi: with 1 and 10 it runs 0, 1, 1.9,
  // 2.71, toward 10.
  taille = taille + Maxtaille - taille / rationGrossi;
}

void Montagne::onDisable() {
  taille = 0;
  object().setLocalScale({0, 0, 0});
}

void MontagneApp::onCollisionEnter(const Collision&) {
  Vec3 at = object().position();
  if (Montagne) {
    Montagne->setActive(false);
    Montagne->setPosition(at);
    Montagne->setActive(true);
  }
  if (MontagneCollision) {
    MontagneCollision->setActive(false);
    MontagneCollision->setPositionAndRotation(at, Montagne ? Montagne->rotation() : 0);
    MontagneCollision->setActive(true);
  }
  object().setActive(false);
}

}  // namespace qv

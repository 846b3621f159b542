/*
 * Plays a sound on collisions with two layers, through an audio source settled once at the start.
 */
#include "weapons/rebond_laser.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"

namespace qv {

void rebondLaser::start() {
  // A source already set is kept; the search is the fallback, and if it finds none, collisions
  // stay silent.
  if (!source) {
    GameObject* effects = engine().find("SoundEffect");
    source = effects ? effects->get<AudioSource>() : nullptr;
  }
  GameObject* gm = engine().find("GameManager");
  SkinChoose = gm ? gm->get<GameManager>() : nullptr;
}

void rebondLaser::onCollisionEnter(const Collision& collision) {
  if (!collision.object || !source) return;
  int touched = collision.object->layer();
  if (touched == layer::kGround || touched == layer::kAnchors) source->playOneShot(ColisionSound, 1);
}

}  // namespace qv

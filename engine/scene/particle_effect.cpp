/*
 * Ties a particle emitter to its object's life: enabling places and restarts it, each update moves
 * it before advancing it, and disabling stops and empties it.
 */
#include "engine/scene/particle_effect.h"

#include "engine/engine.h"

namespace qv {

void ParticleEffect::setStartColor(Color c) {
  // Changes one field in a copy and sets it whole, keeping the other settings.
  ParticleSettings s = emitter_.settings();
  s.startColor = c;
  emitter_.setSettings(s);
}

void ParticleEffect::setTrailColor(Color c) {
  ParticleSettings s = emitter_.settings();
  s.endColor = c;
  emitter_.setSettings(s);
}

void ParticleEffect::attached() {
  // Rebuilding starts from the current settings, so earlier changes to them survive.
  if (seed_ == 0) emitter_ = ParticleEmitter(emitter_.settings(), static_cast<uint32_t>(serial()));
}

Vec2 ParticleEffect::emitAt() const { return worldSpace ? object().position().xy() : Vec2{}; }

void ParticleEffect::onEnable() {
  emitter_.setPosition(emitAt());
  emitter_.restart();
}

void ParticleEffect::onDisable() {
  emitter_.stop();
  emitter_.clear();
}

void ParticleEffect::update() {
  emitter_.setPosition(emitAt());
  emitter_.update(engine().deltaTime());
}

void ParticleEffect::draw(const DrawContext& context) const {
  emitter_.draw(context.list, worldSpace ? context.worldToScreen : context.objectToScreen);
}

}  // namespace qv

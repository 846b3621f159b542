// Sparks, dust and smoke on an object. It plays when its object becomes active and starts over
// when it is activated again, so a pooled effect is reused by switching it off and on.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/render/particles.h"
#include "engine/scene/drawable.h"

namespace qv {

class ParticleEffect final : public Behaviour, public Drawable {
 public:
  // Seed 0 gives each effect its own pattern, taken from its place in the scene.
  explicit ParticleEffect(ParticleSettings settings = {}, uint32_t seed = 0) : emitter_(settings, seed), seed_(seed) {}
  const char* typeName() const override { return "ParticleEffect"; }

  // World space: particles are left where they were emitted and settings are in world units.
  // Local: they move with the object and settings are in its local units.
  bool worldSpace = true;

  ParticleEmitter& emitter() { return emitter_; }
  const ParticleEmitter& emitter() const { return emitter_; }

  Color startColor() const { return emitter_.settings().startColor; }
  void setStartColor(Color c);
  // The colour particles fade to over their lives.
  Color trailColor() const { return emitter_.settings().endColor; }
  void setTrailColor(Color c);

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void draw(const DrawContext& context) const override;

 private:
  void attached() override;
  Vec2 emitAt() const;
  ParticleEmitter emitter_;
  uint32_t seed_;
};

}  // namespace qv

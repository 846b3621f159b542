// A small CPU particle system for sparks, dust and smoke. Purely visual: its randomness comes
// from its own generator, seeded per emitter, never from the game's, so effects never change a fight.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/affine.h"

namespace qv {

class DrawList;

struct ParticleSettings {
  int maxParticles = 64;
  // Continuous emitters spawn `rate` a second while playing; bursts spawn `burstCount` at play().
  bool continuous = false;
  float rate = 20;
  int burstCount = 16;
  float lifetime = 0.6f;          // seconds
  float lifetimeVariance = 0.2f;  // up to this fraction shorter
  float speed = 200;              // units a second, in the space the emitter is drawn in
  float speedVariance = 0.5f;     // up to this fraction slower
  float direction = 90;           // degrees counter-clockwise from +x
  float spread = 360;             // width of the cone, degrees
  Vec2 gravity{0, -400};          // units a second squared
  float drag = 0;                 // fraction of velocity lost a second
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};     // colour at the end of life; particles blend from start to end
  float startSize = 8, endSize = 2;  // diameters
  // Seconds of travel drawn behind each particle as a fading streak; 0 draws dots.
  float streak = 0;
};

struct Particle {
  Vec2 position, velocity;
  float age = 0, lifetime = 1;
};

class ParticleEmitter {
 public:
  explicit ParticleEmitter(ParticleSettings settings = {}, uint32_t seed = 1);

  void play();
  // Stops spawning; live particles run out their lives.
  void stop();
  // Clears every particle and plays again.
  void restart();
  void clear() { particles_.clear(); }

  // New particles start here.
  void setPosition(Vec2 position) { position_ = position; }
  Vec2 position() const { return position_; }
  void setSettings(const ParticleSettings& settings);
  const ParticleSettings& settings() const { return settings_; }

  void update(float dt);
  void draw(DrawList& list, const Affine2& xf) const;

  bool playing() const { return playing_; }
  // Still spawning or still showing something.
  bool alive() const { return playing_ || !particles_.empty(); }
  std::span<const Particle> particles() const { return particles_; }

 private:
  void spawn();
  float random01();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  Vec2 position_;
  uint64_t state_;
  float spawnDebt_ = 0;
  bool playing_ = false;
};

}  // namespace qv

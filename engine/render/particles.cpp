/*
 * Simulates short-lived particles and draws them as dots or streaks. play() emits a burst at once
 * or lets update() spawn at a steady rate; update() also moves, ages and removes particles, and
 * draw() derives colour and size from age without changing anything. Spawning stops at
 * maxParticles, which is also the reserved capacity.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace qv {

namespace {

Color lerpColor(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, uint32_t seed)
    : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
  setSettings(settings);
}

void ParticleEmitter::setSettings(const ParticleSettings& settings) {
  settings_ = settings;
  settings_.maxParticles = std::max(settings_.maxParticles, 0);
  size_t cap = static_cast<size_t>(settings_.maxParticles);
  particles_.reserve(cap);  // the only allocation: updates never grow it
  // Shrinking drops the newest particles, since spawn() appends at the end.
  if (particles_.size() > cap) particles_.resize(cap);
}

// PCG32: small, fast and the same everywhere.
float ParticleEmitter::random01() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ull + 1442695040888963407ull;
  uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift below 32 when rot is 0; shifting by the full width would be
  // undefined.
  uint32_t bits = (shifted >> rot) | (shifted << ((32 - rot) & 31));
  // 24 bits fit a float exactly, so the result is at least 0 and never reaches 1.
  return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

void ParticleEmitter::play() {
  playing_ = true;
  spawnDebt_ = 0;
  if (!settings_.continuous) {
    // Particles still alive count towards the cap, so a replay may add fewer than burstCount.
    for (int i = 0; i < settings_.burstCount; ++i) spawn();
    playing_ = false;  // a burst is done once it is out
  }
}

void ParticleEmitter::stop() { playing_ = false; }

void ParticleEmitter::restart() {
  particles_.clear();
  play();
}

void ParticleEmitter::spawn() {
  if (particles_.size() >= static_cast<size_t>(settings_.maxParticles)) return;
  const ParticleSettings& s = settings_;
  // Direction 90 with spread 60 gives 60 to 120 degrees. Angle, speed and lifetime draw from the
  // generator in this order; reordering them changes what a seed produces.
  float angle = (s.direction + (random01() - 0.5f) * s.spread) / kDegPerRad;
  float speed = s.speed * (1 - s.speedVariance * random01());
  Particle p;
  p.position = position_;
  p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
  // The floor keeps lifetime above zero, because draw() divides by it.
  p.lifetime = std::fmax(s.lifetime * (1 - s.lifetimeVariance * random01()), 1e-3f);
  particles_.push_back(p);
}

void ParticleEmitter::update(float dt) {
  // Written this way round so that a NaN step is rejected too.
  if (!(dt > 0)) return;
  const ParticleSettings& s = settings_;
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 stops a long step from reversing
  // it.
  float keep = std::fmax(1 - s.drag * dt, 0.0f);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + s.gravity * dt) * keep;
    p.position += p.velocity * dt;
  }
  // Dead ones go, keeping the draw order of the rest.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  if (playing_ && s.continuous && s.rate > 0) {
    spawnDebt_ += s.rate * dt;
    // A long hitch spawns at most a full set, not a flood.
    spawnDebt_ = std::fmin(spawnDebt_, static_cast<float>(s.maxParticles));
    // The fraction carries over: at rate 20 and 0.016 s steps, debt grows by 0.32, so the fourth
    // step reaches 1.28, spawns one and leaves 0.28. New particles first move on the next update.
    while (spawnDebt_ >= 1) {
      spawn();
      spawnDebt_ -= 1;
    }
  }
}

void ParticleEmitter::draw(DrawList& list, const Affine2& xf) const {
  const ParticleSettings& s = settings_;
  for (const Particle& p : particles_) {
    float t = clampValue(p.age / p.lifetime, 0.0f, 1.0f);
    Color color = lerpColor(s.startColor, s.endColor, t);
    float size = s.startSize + (s.endSize - s.startSize) * t;
    if (!(size > 0) || color.a <= 0) continue;
    if (s.streak > 0) {
      // The strip runs from tail to head, so width and alpha grow from zero towards the particle.
      // Speed 200 with streak 0.05 trails 10 units.
      Vec2 tail[2] = {p.position - p.velocity * s.streak, p.position};
      LineStyle style;
      style.startWidth = 0;
      style.endWidth = size;
      style.startColor = color.withAlpha(0);
      style.endColor = color;
      style.join = LineJoin::Round;
      list.lineStrip(xf, tail, style);
    } else {
      list.circle(xf, p.position, size * 0.5f, color);
    }
  }
}

}  // namespace qv

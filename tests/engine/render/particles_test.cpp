/*
 * Checks that a burst repeats for its seed and ends with its lifetime, and that a continuous
 * emitter keeps to its rate and cap.
 */
#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/render/draw_list.h"

namespace qv {
namespace {

ParticleSettings sparks() {
  ParticleSettings s;
  s.burstCount = 12;
  s.lifetime = 0.5f;
  // No variance, so the whole burst expires together.
  s.lifetimeVariance = 0;
  s.gravity = {0, -100};
  return s;
}

// Advances the emitter itself, so calls add up: 10 updates, then 15, make 25 * 0.02 = 0.5 s.
std::vector<Vec2> positionsAfter(ParticleEmitter& e, int updates) {
  for (int i = 0; i < updates; ++i) e.update(0.02f);
  std::vector<Vec2> out;
  for (const Particle& p : e.particles()) out.push_back(p.position);
  return out;
}

TEST(ParticleEmitterTest, BurstLivesItsLifetimeAndRepeatsPerSeedWithoutTheGameGenerator) {
  // A copy: its next draw matches the shared generator's only if that one has not moved.
  Random before = gameRandom();
  ParticleEmitter a(sparks(), 5), b(sparks(), 5), c(sparks(), 6);
  for (ParticleEmitter* e : {&a, &b, &c}) {
    e->setPosition({100, 100});
    e->play();
  }
  EXPECT_EQ(a.particles().size(), 12u);
  std::vector<Vec2> pa = positionsAfter(a, 10), pb = positionsAfter(b, 10), pc = positionsAfter(c, 10);
  EXPECT_EQ(pa, pb);
  EXPECT_NE(pa, pc);
  EXPECT_EQ(gameRandom().next(), before.next()) << "effects must not draw from the game's generator";

  DrawList list;
  a.draw(list, Affine2::identity());
  EXPECT_GT(list.triangleCount(), 0);
  positionsAfter(a, 15);  // past the half second
  EXPECT_TRUE(a.particles().empty());
  EXPECT_FALSE(a.alive());
}

TEST(ParticleEmitterTest, ContinuousEmitterKeepsItsRateUnderTheCapUntilStopped) {
  ParticleSettings s = sparks();
  s.continuous = true;
  s.rate = 50;
  // Outlasts the 1.2 s simulated, so no expiry disturbs the counts.
  s.lifetime = 10;
  s.maxParticles = 30;
  ParticleEmitter e(s);
  e.play();
  positionsAfter(e, 10);  // 0.2 s at 50 a second
  EXPECT_EQ(e.particles().size(), 10u);
  // One more second at this rate would make 60 in all; the cap holds it at 30.
  positionsAfter(e, 50);
  EXPECT_EQ(e.particles().size(), 30u);
  e.stop();
  EXPECT_TRUE(e.alive());
  e.restart();
  EXPECT_TRUE(e.particles().empty());
  EXPECT_TRUE(e.playing());
}

}  // namespace
}  // namespace qv

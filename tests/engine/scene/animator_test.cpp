#include "engine/scene/animator.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite.h"

namespace qv {
namespace {

class EndListener final : public Behaviour {
 public:
  EndListener() { bind("popped", [this] { ++ends; }); }
  int ends = 0;
};

AnimationState pop() {
  AnimationState s;
  s.name = "Pop";
  s.scale = {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}};
  s.color = {{0, {1, 1, 1, 1}}, {0.5f, {1, 1, 1, 0}}};
  s.endEvent = "popped";
  return s;
}

TEST(Animator, PlaysKeyframesAndSendsTheEndEvent) {
  Engine engine;
  GameObject& o = engine.create("Badge");
  auto& sprite = o.add<SpriteRenderer>(Shape::of(ShapeKind::Star));
  auto& listener = o.add<EndListener>();
  AnimationState idle;
  idle.name = "Idle";
  idle.position = {{0, {0, 0, 0}}, {1, {0, 1, 0}}};
  idle.loop = true;
  Animator& anim = o.add<Animator>();
  anim.addState(idle);
  anim.addState(pop());
  EXPECT_EQ(anim.defaultState(), "Idle");

  ASSERT_TRUE(anim.play("Pop"));
  engine.runFrame(0.25);  // half way: the clock moved one step and the frame saw 0.25 s
  EXPECT_NEAR(o.localScale().x, 1.5f, 1e-4);
  EXPECT_NEAR(sprite.color().a, 0.5f, 1e-4);
  EXPECT_NEAR(sprite.color().r, 1, 1e-4);  // colour kept, alpha animated
  engine.runFrame(0.5);
  EXPECT_NEAR(o.localScale().x, 2, 1e-4);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(listener.ends, 1);
  engine.runFrame(0.5);
  EXPECT_EQ(listener.ends, 1);  // ended states stay ended

  EXPECT_FALSE(anim.play("Missing"));
  anim.setEnabled(false);
  anim.setEnabled(true);  // enabling restarts the default state
  EXPECT_EQ(anim.currentState(), "Idle");
  engine.runFrame(0.5);
  EXPECT_NEAR(o.localPosition().y, 0.5f, 1e-4);
  engine.runFrame(0.75);  // loops: 1.25 s is a quarter into the next lap
  EXPECT_NEAR(o.localPosition().y, 0.25f, 1e-4);
  anim.setEnabled(false);
  EXPECT_FALSE(anim.isPlaying());
}

TEST(ParticleEffect, RestartsWhenReactivated) {
  Engine engine;
  GameObject& o = engine.create("Sparks");
  o.setPosition({3, 4, 0});
  ParticleSettings burst;
  burst.burstCount = 12;
  burst.lifetime = 10;
  auto& fx = o.add<ParticleEffect>(burst);
  fx.setStartColor({1, 0.5f, 0, 1});
  fx.setTrailColor({1, 0, 0, 0});
  EXPECT_EQ(fx.emitter().settings().startColor, (Color{1, 0.5f, 0, 1}));
  engine.frameUpdate();
  ASSERT_FALSE(fx.emitter().particles().empty());
  EXPECT_NEAR(fx.emitter().particles()[0].position.x, 3, 1.0);  // emitted at the object, in world units

  o.setActive(false);
  EXPECT_TRUE(fx.emitter().particles().empty());
  o.setActive(true);
  engine.frameUpdate();
  EXPECT_EQ(fx.emitter().particles().size(), 12u);  // one fresh burst

  // Two fresh effects just alike still spray patterns of their own.
  auto& first = engine.create("Dust").add<ParticleEffect>(burst);
  auto& second = engine.create("Dust").add<ParticleEffect>(burst);
  EXPECT_NE(first.emitter().particles()[0].velocity, second.emitter().particles()[0].velocity);
}

}  // namespace
}  // namespace qv

/*
 * Sets a shoe moving at a chosen speed, runs one step and reads the damage that ShoeKick has
 * written into the shoe's WeaponCollisionManager.
 */
#include "weapons/shoe_kick.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "fighter/hit_resolution.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// A shoe hurts at kicking speed and not while it stands still or drifts.
TEST(ShoeKick, TheShoeHurtsOnlyAtKickingSpeed) {
  struct Case {
    float speed;
    float damage;
  };
  // 3.9 and 4.1 lie on either side of the kickSpeed of 4; 12 shows that damage does not grow with
  // speed.
  for (Case c : {Case{0, 0}, Case{3.9f, 0}, Case{4.1f, 0.05f}, Case{12, 0.05f}}) {
    ShoeKick* kick = nullptr;
    test::Match m([&](Engine& e, GameManager&) {
      // Without this, gravity would change the speed during the step and blur the threshold.
      e.physics().setGravity({0, 0});
      GameObject& shoe = e.create("Chaussure1");
      shoe.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.25f, 0, 0, 0});
      auto& hits = shoe.add<WeaponCollisionManager>();
      kick = &shoe.add<ShoeKick>();
      kick->hits = &hits;
      kick->damage = 0.05f;
      kick->kickSpeed = 4;
    });
    kick->object().body()->setVelocity({0, c.speed});
    m.steps(1);
    EXPECT_FLOAT_EQ(kick->hits->DAMAGE, c.damage) << "at " << c.speed;
  }
}

}  // namespace
}  // namespace qv

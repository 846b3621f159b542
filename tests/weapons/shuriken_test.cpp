/*
 * Plays the shuriken's cycle of throws and fire dash through stick flicks on a weapon rig.
 * NumberShuriken counts the throws and decides when a flick becomes a dash, which sets the count
 * back to zero. The dash changes the weapon's handling and collider and the torso's layer and
 * colour, so the test checks that these are restored when the fire ends.
 */
#include "weapons/shuriken.h"

#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/visual_state.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// Three throws 55 steps apart, then the fourth power hit is the fire dash; the sign shown when the
// cooldown reaches zero tells which comes next.
TEST(Shuriken, ThreeThrowsThenAFireDash) {
  WeaponRig rig(28, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& shuriken = rig.weapon<Shuriken>();
  GameObject& star = *shuriken.Montagne;
  GameObject& torso = rig.part("Corps");
  rig.m.steps(110);
  // Each pass begins ready and ends by waiting out the throw cooldown, so the next flick is
  // accepted. The same star object is launched each time.
  for (int i = 0; i < Shuriken::kThrows; ++i) {
    EXPECT_TRUE(shuriken.symboleUlt->shown) << i;
    rig.flick({0.25f, 0});
    EXPECT_FALSE(shuriken.symboleUlt->shown);
    EXPECT_EQ(shuriken.NumberShuriken, i + 1);
    ASSERT_TRUE(star.activeSelf());
    EXPECT_NEAR(star.body()->velocity().x, Shuriken::kThrow / star.body()->mass(), 1) << "world impulse along the aim";
    rig.m.steps(Shuriken::kThrowCooldown);
  }
  EXPECT_EQ(sounds.count("shing"), 3);
  EXPECT_FALSE(shuriken.symboleUlt->shown);
  EXPECT_TRUE(isDrawn(*shuriken.FireCooldownIndic)) << "the flame announces the dash";

  // Kept from before the dash, which multiplies maniment; the value must come back exactly once
  // the fire is out.
  float handling = shuriken.maniment;
  rig.flick({0.25f, 0});
  EXPECT_EQ(sounds.count("fire"), 1);
  EXPECT_EQ(shuriken.NumberShuriken, 0);
  EXPECT_EQ(shuriken.Cooldown, Shuriken::kDashCooldown);
  EXPECT_FLOAT_EQ(shuriken.maniment, handling * Shuriken::kFireHandling);
  EXPECT_TRUE(shuriken.fire->activeSelf());
  EXPECT_FALSE(isDrawn(*shuriken.FireCooldownIndic));
  EXPECT_FALSE(shuriken.object().get<Collider2D>()->enabled());
  EXPECT_EQ(torso.layer(), layer::kGhost);
  EXPECT_FLOAT_EQ(torso.get<SpriteRenderer>()->color().a, 0) << "invisible";
  // Stops one step before the fire ends, so the single step after it pins the exact moment of the
  // switch back.
  rig.m.steps(Shuriken::kFireSteps - Shuriken::kFireEndsAt - 1);
  EXPECT_TRUE(shuriken.fire->activeSelf());
  rig.m.steps(1);
  EXPECT_FALSE(shuriken.fire->activeSelf());
  EXPECT_FLOAT_EQ(shuriken.maniment, handling);
  EXPECT_TRUE(shuriken.object().get<Collider2D>()->enabled());
  EXPECT_EQ(torso.layer(), layer::kBlueBody);
  EXPECT_FLOAT_EQ(torso.get<SpriteRenderer>()->color().a, 1);
}

TEST(Shuriken, NoThrowDuringTheStartLockOrTheCooldown) {
  WeaponRig rig(28, FighterSide::Blue, RigFighter::Whole);
  auto& shuriken = rig.weapon<Shuriken>();
  rig.m.steps(50);
  rig.flick({0.25f, 0});
  EXPECT_FALSE(shuriken.Montagne->activeSelf());
  // Brings the rig past 110 steps, where the first test's throw is accepted.
  rig.m.steps(60);
  rig.flick({0.25f, 0});
  // Well inside the 55-step cooldown, so the upward flick must leave the count at 1.
  rig.m.steps(20);
  rig.flick({0, 0.25f});
  EXPECT_EQ(shuriken.NumberShuriken, 1);
}

}  // namespace
}  // namespace qv

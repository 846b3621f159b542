#include "weapons/two_player_sword.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::WeaponRig;

// The meter refills by 0.3 every 0.4 s from 0.7 s, and a power hit may start from -3.1: at the
// eleventh refill (4.7 s), before the meter is full. A stick brought back to the centre with the
// finger still on it releases at once.
TEST(TwoPlayerSword, ThePowerHitStartsAtTheEleventhRefillOnAStickBackAtTheCentre) {
  WeaponRig rig(34);
  auto& sword = rig.weapon<EpeDoublePlayer>();
  rig.m.steps(230);  // ten refills
  EXPECT_NEAR(sword.Propulsion, -3.0f, 1e-4f);
  rig.hold({0.25f, 0}, 2);
  rig.hold({0, 0}, 1);
  EXPECT_EQ(sword.RecupHit, 0) << "-3.0 is not enough";
  rig.m.steps(6);
  EXPECT_NEAR(sword.Propulsion, -3.3f, 1e-4f);
  Vec2 from = sword.rb->position();
  rig.hold({0.25f, 0}, 2);
  rig.hold({0, 0}, 1);
  EXPECT_EQ(sword.RecupHit, EpeDoublePlayer::kPowerSteps);
  EXPECT_TRUE(sword.Gaz->activeSelf());
  EXPECT_EQ(sword.SwordCharge->startColor, ready::kBlack);
  rig.hold({0, 0.25f}, 20);
  EXPECT_GT(sword.rb->position().x - from.x, 2) << "carried along the power hit";
  EXPECT_LT(sword.rb->position().y - from.y, 1) << "the stick is ignored early in it";
}

// A clash with a weapon stuns the sword's own motion for its relative speed / 1.5 steps, at most 70.
TEST(TwoPlayerSword, AClashWithAWeaponStunsByItsSpeed) {
  WeaponRig rig(34);
  auto& sword = rig.weapon<EpeDoublePlayer>();
  GameObject& blade = rig.m.engine.create("Other Blade");
  blade.setTag("arme");
  for (auto [speed, stun] : {std::pair{105.0f, 70}, std::pair{1.0f, 1}, std::pair{0.7f, 0}}) {
    Collision hit;
    hit.object = &blade;
    hit.relativeVelocity = {speed, 0};
    sword.onCollisionEnter(hit);
    EXPECT_EQ(sword.choctime, stun) << speed;
  }
  sword.choctime = 10;
  Vec2 from = sword.rb->position();
  rig.hold({0.25f, 0}, 8);
  EXPECT_LT(sword.rb->position().x - from.x, 0.2f) << "stunned: it does not move by itself";
  rig.hold({0.25f, 0}, 6);
  EXPECT_GT(sword.rb->position().x - from.x, 0.5f);
}

// Switched off, the sword neither fills nor follows the stick, but a struck limb is still shoved away
// from the sword.
TEST(TwoPlayerSword, SwitchedOffItIsInertButStillShovesWhatItStrikes) {
  WeaponRig rig(34);
  auto& sword = rig.weapon<EpeDoublePlayer>();
  sword.active = false;
  Vec2 from = sword.rb->position();
  rig.hold({0.25f, 0}, 300);
  EXPECT_EQ(sword.Propulsion, 0);
  EXPECT_EQ(sword.RecupHit, 0);
  EXPECT_NEAR(sword.rb->position().x, from.x, 0.3f);

  GameObject& limb = rig.part(fighterNames(FighterSide::Blue).otherHand);
  limb.setTag("membre");
  Collision hit;
  hit.object = &limb;
  hit.body = limb.body();
  Vec2 at = sword.object().position().xy();
  hit.points = {at + Vec2{1, 0}};
  sword.onCollisionEnter(hit);
  EXPECT_EQ(sword.rbautre.get(), limb.body());
  rig.m.steps(1);
  EXPECT_GT(limb.body()->velocity().x, 0.5f) << "pushed from the sword towards the contact";
}

}  // namespace
}  // namespace qv

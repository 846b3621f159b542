#include "weapons/bow.h"

#include <gtest/gtest.h>

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// Held aimed: the first arrow at once after the start lock, then the draw is heard at 35 and the
// arrow leaves at 50; after each arrow the string is straight for 30 steps, then drawn to the hand.
TEST(Bow, HeldAimedItDrawsAndLoosesAnArrowEvery50Steps) {
  WeaponRig rig(7, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& bow = rig.weapon<Bow>();
  std::vector<int> arrows, draws;
  for (int step = 1; step <= 210; ++step) {
    int before = inFlight(bow.SuperBullet);
    long heard = sounds.count("string");
    rig.hold({0.25f, 0.1f}, 1);
    if (inFlight(bow.SuperBullet) > before) arrows.push_back(step);
    if (sounds.count("string") > heard) draws.push_back(step);
    rig.m.engine.runFrame(0);  // the string is redrawn after the frame
    Vec3 middle = bow.ArcFil->point(1);
    if (step == 152) {
      EXPECT_LT((middle - bow.AttachFil1->position()).xy().length(), 0.01f) << "straight";
    }
    if (step == 182) {
      EXPECT_LT((middle.xy() - bow.Bras->position().xy()).length(), 0.01f) << "drawn";
    }
  }
  EXPECT_EQ(arrows, (std::vector<int>{101, 151, 201}));
  EXPECT_EQ(draws, (std::vector<int>{136, 186}));
  GameObject& first = *bow.SuperBullet[0];
  Vec2 v = first.body()->velocity();
  EXPECT_GT(v.x, 10) << "along the aim";
  EXPECT_NEAR(first.rotation(), std::atan2(v.y, v.x) * 57.29578f - 90, 3) << "the head leads";
}

TEST(Bow, TheDashThrowsTheTranslucentFighterAlongTheAimForSixtySteps) {
  WeaponRig rig(7, FighterSide::Blue, RigFighter::Whole);
  auto& bow = rig.weapon<Bow>();
  GameObject& torso = rig.part("Corps");
  SpriteRenderer* skin = torso.get<SpriteRenderer>();
  rig.m.steps(110);
  EXPECT_EQ(bow.gunsprite->color(), kGunColours.blue);
  rig.flick({0.25f, 0});
  EXPECT_EQ(bow.CooldownUlt, Bow::kDashCooldown);
  EXPECT_EQ(bow.gunsprite->color(), ready::kBlack);
  EXPECT_FLOAT_EQ(skin->color().a, Bow::kGhostAlpha);
  EXPECT_EQ(torso.layer(), layer::kGhost);
  EXPECT_GT(torso.body()->velocity().x, 3);
  rig.m.steps(Bow::kDashCooldown - Bow::kSolidAgain - 1);
  EXPECT_EQ(torso.layer(), layer::kGhost);
  rig.m.steps(1);
  EXPECT_FLOAT_EQ(skin->color().a, 1);
  EXPECT_EQ(torso.layer(), layer::kBlueBody);
  // The gesture is read again only once the dash's counter is below zero.
  rig.m.steps(Bow::kSolidAgain - 1);
  rig.flick({0.25f, 0});
  EXPECT_LT(bow.CooldownUlt, 0) << "at zero the gate is still shut";
  rig.flick({0.25f, 0});
  EXPECT_EQ(bow.CooldownUlt, Bow::kDashCooldown);
}

}  // namespace
}  // namespace qv

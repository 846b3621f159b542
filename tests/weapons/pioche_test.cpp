#include "weapons/pioche.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::WeaponRig;

// Flicks the pick to the right with `power` drawn; the pick's pose is read as the launch places.
struct Launched {
  Vec2 at;
  float rotation;
};
Launched launch(WeaponRig& rig, int power) {
  auto& pick = rig.weapon<Pioche>();
  rig.pastStartLock();
  pick.StatePower = power;
  rig.hold({0.25f, 0}, 1);
  rig.stick->inputVector = {};
  rig.stick->IsTouching = false;
  Launched before{pick.object().position().xy(), pick.object().rotation()};
  rig.m.steps(1);
  EXPECT_EQ(pick.Cooldown, Pioche::kCooldown);
  return before;
}

TEST(Pioche, TheDynamiteFliesAlongTheAimAndGoesOffWhereItsFuseEnds) {
  WeaponRig rig(27);
  auto& pick = rig.weapon<Pioche>();
  launch(rig, 0);
  GameObject& tnt = *pick.Tnt;
  ASSERT_TRUE(tnt.activeSelf());
  Vec2 v = tnt.body()->velocity();
  EXPECT_NEAR(v.x, Pioche::kThrow / tnt.body()->mass(), 0.5f);
  EXPECT_NEAR(v.y, 0, 0.5f);
  GameObject* blast = tnt.parent()->findInChildren("Blast");
  ASSERT_NE(blast, nullptr);
  rig.m.steps(80);
  EXPECT_TRUE(tnt.activeSelf()) << "the fuse burns 90 steps";
  EXPECT_FALSE(blast->activeSelf());
  for (int i = 0; i < 100 && tnt.activeSelf(); ++i) rig.m.steps(1);
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_NEAR(distance(blast->position().xy(), tnt.position().xy()), 0, 0.01f);
  EXPECT_EQ(rig.sounds.count("boom"), 1);
}

// The rock and the piston appear two units ahead of the pick (along its -x): the rock upright, the
// piston turned round so that it grows out along the pick's -x, away from the fighter. Each goes back
// to its pool at the end of its life.
TEST(Pioche, TheRockAndThePistonRiseTwoAheadOfThePickAndEndWithTheirLives) {
  struct Case {
    int power;
    int life;
  };
  for (Case c : {Case{1, 200}, Case{2, 120}}) {
    WeaponRig rig(27);
    auto& pick = rig.weapon<Pioche>();
    Launched at = launch(rig, c.power);
    GameObject& part = c.power == 1 ? *pick.Rock : *pick.Piston;
    ASSERT_TRUE(part.activeSelf());
    Vec2 ahead = at.at + rotate(Pioche::kAhead, at.rotation);
    EXPECT_NEAR(distance(part.position().xy(), ahead), 0, 0.05f) << c.power;
    if (c.power == 1) {
      EXPECT_FLOAT_EQ(part.rotation(), 0);
    } else {
      Vec2 grows = part.right(), pickAhead = rotate({-1, 0}, at.rotation);
      EXPECT_GT(dot(grows, pickAhead), 0.99f);
    }
    rig.m.steps(30);
    EXPECT_GT(part.localScale().y, 0.5f) << "it has grown";
    rig.m.steps(c.life - 35);
    EXPECT_TRUE(part.activeSelf());
    rig.m.steps(10);
    EXPECT_FALSE(part.activeSelf()) << c.power;
  }
}

// While ready the badge shows the drawn power's logo and the plain mark is hidden; while cooling the
// badge is gone and the mark is shown white; the power drawn as the cooldown ends is the one shown.
TEST(Pioche, TheLogoShowsTheDrawnPowerOnlyWhileReady) {
  WeaponRig rig(27);
  auto& pick = rig.weapon<Pioche>();
  GameObject* logos[] = {pick.TntLogo.get(), pick.RockLogo.get(), pick.PistonLogo.get()};
  auto shownLogos = [&] {
    int n = 0;
    for (GameObject* logo : logos) n += logo->activeInHierarchy();
    return n;
  };
  rig.m.steps(5);
  EXPECT_TRUE(pick.Logo->activeSelf());
  EXPECT_TRUE(logos[pick.StatePower]->activeInHierarchy());
  EXPECT_EQ(shownLogos(), 1);
  EXPECT_FALSE(pick.symboleUlt->shown);

  launch(rig, 1);
  EXPECT_FALSE(pick.Logo->activeSelf());
  EXPECT_EQ(shownLogos(), 0);
  EXPECT_TRUE(pick.symboleUlt->shown);
  EXPECT_EQ(pick.symboleUlt->color(), ready::kWhite);
  rig.m.steps(Pioche::kCooldown - 1);
  EXPECT_EQ(pick.Cooldown, 1);
  EXPECT_EQ(shownLogos(), 0);
  rig.m.steps(1);
  EXPECT_EQ(shownLogos(), 1);
  EXPECT_TRUE(logos[pick.StatePower]->activeInHierarchy());
  EXPECT_FALSE(pick.symboleUlt->shown);
}

}  // namespace
}  // namespace qv

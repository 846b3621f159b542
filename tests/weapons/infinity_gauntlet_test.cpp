/*
 * Checks the gauntlet's six powers, choosing one by writing StatePower before a flick. Powers that
 * place an object share one parameterised test, while the meteor shower and the confusion have
 * their own. The confusion needs a full duel with two controllers, because its effect lands on the
 * opponent's aim; the other tests use a single floating fighter. Cooldown is the common clock, and
 * the shower's end is tied to it.
 */
#include "weapons/infinity_gauntlet.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/player_direction.h"
#include "tests/support/duel_scene.h"
#include "tests/support/weapon_rig.h"
#include "weapons/meteore_apparition.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// A whole floating fighter holding the gauntlet, past the start lock, with `power` drawn next.
struct GauntletRig {
  WeaponRig rig{23, FighterSide::Blue, RigFighter::Whole};
  // Bound from the rig above, so the rig has to be declared first.
  InfinityGauntlet& glove = rig.weapon<InfinityGauntlet>();

  explicit GauntletRig(int power) {
    rig.pastStartLock();
    glove.StatePower = power;
  }
  void flick(Vec2 aim) { rig.flick(aim, 4); }
  // Counts the pool's active meteors, each true adding one; a meteor that has come back is
  // inactive and adds nothing.
  int meteorsOut() const {
    int n = 0;
    for (const Ref<GameObject>& m : glove.MeteorLOL->blocs) n += m->activeSelf();
    return n;
  }
};

// The part is a pointer to member because the parameters are built before any gauntlet exists; the
// test applies it to its own glove.
struct PlacedPower {
  int power;
  Ref<GameObject> InfinityGauntlet::*part;
};

class GauntletPlacedPower : public ::testing::TestWithParam<PlacedPower> {};

// The powers that place an object: it appears at the glove, the crystal turns white, the cooldown starts.
TEST_P(GauntletPlacedPower, TheReleasePlacesItsObjectAtTheGlove) {
  const PlacedPower& p = GetParam();
  GauntletRig r(p.power);
  // One step lets the glove show the colour of the power just written, before the flick spends it.
  r.rig.m.steps(1);
  EXPECT_EQ(r.glove.ImageCrystale->color(), InfinityGauntlet::kColours[static_cast<size_t>(p.power)]);
  GameObject& part = *(r.glove.*p.part);
  EXPECT_FALSE(part.activeSelf());
  r.flick({0.25f, 0});
  EXPECT_EQ(r.glove.Cooldown, InfinityGauntlet::kCooldown);
  EXPECT_EQ(r.rig.sounds.count("cosmic"), 1);
  EXPECT_EQ(r.glove.ImageCrystale->color(), ready::kWhite);
  ASSERT_TRUE(part.activeSelf());
  EXPECT_LT((part.position().xy() - r.glove.object().position().xy()).length(), 0.6f);
  if (p.power == 5) {
    Vec2 v = part.body()->velocity();
    EXPECT_NEAR(v.x, InfinityGauntlet::kRayImpulse / part.body()->mass(), 1) << "the ray flies along the aim";
    EXPECT_NEAR(v.y, 0, 1);
  }
  // Only the speed is checked for this power, not its direction, unlike the ray above.
  if (p.power == 1) {
    EXPECT_NEAR(part.body()->velocity().length(), InfinityGauntlet::kBlackHoleImpulse / part.body()->mass(), 1);
  }
  // The cap of 400 steps makes a part that never ends fail the check below instead of hanging the
  // test.
  for (int life = 0; life < 400 && part.activeSelf(); ++life) r.rig.m.steps(1);
  EXPECT_FALSE(part.activeSelf()) << "its own timer ends it";
}

// Powers 2 and 4 are absent because they are the shower and the confusion, tested separately
// below.
INSTANTIATE_TEST_SUITE_P(Powers, GauntletPlacedPower,
                         ::testing::Values(PlacedPower{0, &InfinityGauntlet::Protection},
                                           PlacedPower{1, &InfinityGauntlet::TrouNoir},
                                           PlacedPower{3, &InfinityGauntlet::Ralentissement},
                                           PlacedPower{5, &InfinityGauntlet::Rayon}));

TEST(InfinityGauntlet, TheMeteorShowerDropsFromHighUpUntilCooldownThirtyAndEveryMeteorComesBack) {
  GauntletRig r(2);
  MeteoreApparition& shower = *r.glove.MeteorLOL;
  ASSERT_EQ(shower.blocs.size(), 6u) << "made when the gauntlet came into play";
  r.rig.m.steps(50);
  EXPECT_EQ(r.meteorsOut(), 0) << "nothing falls before the power";
  r.flick({0.25f, 0});
  EXPECT_TRUE(shower.Enable);
  r.rig.m.steps(20);
  ASSERT_GE(r.meteorsOut(), 1);
  for (const Ref<GameObject>& m : shower.blocs) {
    if (!m->activeSelf()) continue;
    EXPECT_NEAR(m->position().y, MeteoreApparition::kHeight, 0.5f);
    // Meteors are spread sideways around the shower object, so the distance is taken from its x
    // and not from the world's centre.
    EXPECT_LE(std::abs(m->position().x - shower.object().position().x), 25.5f);
  }
  while (r.glove.Cooldown > InfinityGauntlet::kMeteorsUntil) r.rig.m.steps(1);
  // The shower stops by the gauntlet's cooldown: 170 steps take it down to the thirty of the
  // test's name.
  EXPECT_FALSE(shower.Enable) << "the shower lasts 170 steps";
  EXPECT_EQ(r.meteorsOut(), 6) << "in empty space none lands, so the pool is out";
  r.rig.m.steps(200);
  EXPECT_EQ(r.meteorsOut(), 0) << "a meteor that meets nothing comes back on its own timer";
}

// The confusion offsets every other controller for 100 steps and always gives the aim back.
TEST(InfinityGauntlet, TheConfusionOffsetsTheOtherFighterForAHundredStepsAndAlwaysEnds) {
  // The same confusion runs twice, once to its natural end and once cut short, and both must leave
  // the opponent's offsets at zero.
  for (bool switchedOff : {false, true}) {
    SCOPED_TRACE(switchedOff ? "the gauntlet switched off mid-confusion" : "to its end");
    test::DuelPlay duel(test::weaponDuel("two-players", 23));
    // Fights on past the start lock, since a flick made during it would launch nothing.
    duel.fightFor(150);
    auto& glove = *duel.object("Gauntlet1").get<InfinityGauntlet>();
    PlayerDirection& own = duel.controller("bout");
    PlayerDirection& other = duel.controller("bout2");
    glove.StatePower = 4;
    LeftJoystick& stick = duel.leftStick();
    // A flick made by hand: the stick is held off centre for four steps, then centred and let go,
    // and the power starts on the release.
    stick.inputVector = {0.2f, 0.1f, 0};
    stick.IsTouching = true;
    duel.steps(4);
    stick.inputVector = {};
    stick.IsTouching = false;
    duel.steps(1);
    ASSERT_TRUE(glove.ChangePlayer);
    EXPECT_GE(glove.DirxLol, -5);
    EXPECT_LE(glove.DirxLol, 5);
    duel.steps(50);
    EXPECT_EQ(other.Devx, glove.DirxLol);
    EXPECT_EQ(other.Devy, glove.DiryLol);
    EXPECT_EQ(own.Devx, 0) << "never its own fighter";
    EXPECT_TRUE(glove.ConfusionSign->activeSelf()) << "stars spin over the confused head";
    if (switchedOff) {
      // The checks follow with no step between, so switching off must itself give the aim back.
      glove.object().setActive(false);
    } else {
      // With the 50 steps above this makes 110, just past the hundred that the confusion lasts.
      duel.steps(60);
    }
    EXPECT_FALSE(glove.ChangePlayer);
    EXPECT_FALSE(glove.ConfusionSign->activeSelf());
    EXPECT_EQ(other.Devx, 0);
    EXPECT_EQ(other.Devy, 0);
  }
}

TEST(InfinityGauntlet, TheGlowFollowsTheCrystalOnlyWhileReady) {
  GauntletRig r(0);
  r.rig.m.steps(3);
  // The glow takes the crystal's colour but its own alpha; once the power is spent it turns fully
  // transparent.
  EXPECT_EQ(r.glove.ImageReflet->color(), r.glove.ImageCrystale->color().withAlpha(InfinityGauntlet::kGlowAlpha));
  r.flick({0.25f, 0});
  r.rig.m.steps(1);
  EXPECT_EQ(r.glove.ImageReflet->color(), (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace qv

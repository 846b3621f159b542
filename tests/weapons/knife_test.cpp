/*
 * Drives a knife through stick flicks and fixed steps, then reads its slash counter, cooldown,
 * blade colour, sounds and thrown objects. A flick that finds the cooldown at 0 slashes: it moves
 * the counter on, throws the slice and lays a fading trace. The tests share a rig that has already
 * run out the start lock, so their first flick counts. They step by the knife's own Cooldown to
 * reach the next moment it accepts a release.
 */
#include <gtest/gtest.h>

#include "content/weapon_defs.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"
#include "weapons/knife.h"
#include "weapons/teleport_knife.h"

namespace qv {
namespace {

using test::WeaponRig;

struct KnifeRig : WeaponRig {
  Knife& knife;
  KnifeRig() : WeaponRig(12), knife(weapon<Knife>()) { pastStartLock(); }
  // Flicks and waits until the knife takes a release again.
  void slashAndWait() {
    flick({0.25f, 0}, 3);
    m.steps(knife.Cooldown);
  }
};

TEST(Knife, ThreeSlashesTwentyStepsApartThenARestOf250WithTheBladeWhiteOnlyAfterTheThird) {
  KnifeRig rig;
  Knife& knife = rig.knife;
  EXPECT_EQ(knife.ImageIsReady.get(), knife.object().get<SpriteRenderer>()) << "the blade is the indicator";
  EXPECT_EQ(knife.KnockBack->forceMagnitude, Knife::kKnockBack);
  EXPECT_FLOAT_EQ(knife.KnockBackTaille->radius(), Knife::kKnockBackRadius);

  // The counter reads 1, then 2, and the third slash below wraps it to 0 instead of showing 3.
  for (int slash = 1; slash <= 2; ++slash) {
    rig.flick({0.25f, 0}, 3);
    EXPECT_EQ(knife.numberOfUlt, slash);
    EXPECT_EQ(knife.Cooldown, Knife::kBetweenSlashes);
    EXPECT_EQ(knife.ImageIsReady->color(), ready::colour(true)) << "slash " << slash;
    rig.m.steps(knife.Cooldown);
  }
  rig.flick({0.25f, 0}, 3);
  EXPECT_EQ(knife.numberOfUlt, 0);
  EXPECT_EQ(knife.Cooldown, Knife::kAfterSeries);
  EXPECT_EQ(knife.ImageIsReady->color(), ready::kWhite);
  EXPECT_EQ(rig.sounds.count("slash"), 3);

  // Thirty steps outlast the twenty between slashes but not the rest of 250, so an ignored flick
  // proves that the longer pause is running.
  rig.m.steps(30);
  rig.flick({0.25f, 0}, 3);  // resting: ignored
  EXPECT_EQ(rig.sounds.count("slash"), 3);
  // The steps and the flick above have used up part of the rest, so the remaining Cooldown is read
  // from the knife, not taken from the constant.
  rig.m.steps(knife.Cooldown);
  EXPECT_EQ(knife.ImageIsReady->color(), ready::colour(true));
  rig.flick({0.25f, 0}, 3);
  EXPECT_EQ(knife.numberOfUlt, 1) << "a new series";
}

TEST(Knife, SlashThrowsTheSliceAlongTheFlickAndTheTraceFadesOutIn18Steps) {
  KnifeRig rig;
  Knife& knife = rig.knife;
  GameObject& slice = *knife.SliceKnife;
  EXPECT_EQ(slice.name(), teleportKnife::kSliceName);
  EXPECT_EQ(slice.parent(), rig.root);
  rig.flick({0, 0.25f}, 3);
  ASSERT_TRUE(slice.activeSelf());
  Vec2 v = slice.body()->velocity();
  // An impulse divided by the mass is the speed gained from rest, and an upward flick puts all of
  // it on y.
  EXPECT_NEAR(v.y, Knife::kSliceImpulse / slice.body()->mass(), 0.5f);
  EXPECT_NEAR(v.x, 0, 0.5f);

  LineRenderer& trace = *knife.TraceKnife;
  EXPECT_EQ(trace.object().parent(), rig.pools);
  EXPECT_TRUE(trace.object().activeSelf());
  EXPECT_NEAR(trace.startWidth, 1 - Knife::kStartFade, 1e-5f);  // fading from the slash step on
  rig.m.steps(16);  // 17 steps since the slash
  EXPECT_TRUE(trace.object().activeSelf());
  EXPECT_LT(distance(trace.point(1), knife.object().position()), 1e-4f) << "its end follows the knife";
  EXPECT_GT(distance(trace.point(0), trace.point(1)), 1.0f) << "the knife went with its fighter";
  rig.m.steps(1);
  EXPECT_FALSE(trace.object().activeSelf());
  EXPECT_FALSE(slice.activeSelf()) << "the slice's teleport has switched it off";
  EXPECT_EQ(knife.status().loose, 0);
}

TEST(Knife, ASliceStillInFlightIsNotThrownAgainButTheSlashCounts) {
  KnifeRig rig;
  Knife& knife = rig.knife;
  GameObject& slice = *knife.SliceKnife;
  rig.flick({0.25f, 0}, 3);
  rig.m.steps(2);
  ASSERT_TRUE(slice.activeSelf());
  Vec2 flying = slice.position().xy();
  knife.Cooldown = 0;  // as if the pause were over while the slice still flies
  rig.flick({0, -0.25f}, 3);
  EXPECT_EQ(knife.numberOfUlt, 2);
  // The second flick points down, so a slice thrown again would lose its speed along x.
  EXPECT_GT(slice.position().x, flying.x) << "still on its first way";
  EXPECT_GT(slice.body()->velocity().x, 5.0f);
}

}  // namespace
}  // namespace qv

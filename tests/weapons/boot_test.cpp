/*
 * Checks that a kick arms the boot, that the first contact afterwards spends it on one blast, and
 * that an unused kick expires with the cooldown. Kicks go through the rig's flick, while contacts
 * are made by calling the boot's collision handler, so each test picks the moment of impact. GoOn
 * is the armed state that links the two.
 */
#include <gtest/gtest.h>

#include "content/weapon_defs.h"
#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/particle_effect.h"
#include "fighter/hit_resolution.h"
#include "fighter/jambe.h"
#include "tests/support/weapon_rig.h"
#include "weapons/boot.h"

namespace qv {
namespace {

using test::WeaponRig;

// The start lock is run out in the constructor, so a test can kick at once. The contact passed by
// touch() is empty: it names no object that was hit.
struct BootRig : WeaponRig {
  Boot& boot;
  BootRig() : WeaponRig(8), boot(weapon<Boot>()) { pastStartLock(); }
  void touch() { boot.onCollisionEnter(Collision{}); }
  GameObject& blast() { return *boot.ExplosionYoyo; }
};

TEST(Boot, StartSpeedsUpBothLegsAndSetsItsPushAndTheBootsSitOnTheBootLayer) {
  BootRig rig;
  EXPECT_EQ(rig.boot.vite->revSpeed, Boot::kLegSpeed);
  EXPECT_EQ(rig.boot.vite2->revSpeed, Boot::kLegSpeed);
  EXPECT_NE(rig.boot.vite.get(), rig.boot.vite2.get());
  EXPECT_EQ(rig.boot.KnockBack->forceMagnitude, Boot::kKnockBack);
  EXPECT_FLOAT_EQ(rig.boot.KnockBackTaille->radius(), Boot::kKnockBackRadius);
  ASSERT_EQ(rig.objects.size(), 2u);
  for (GameObject* boot : rig.objects) EXPECT_EQ(boot->layer(), layer::kBlueAltWeapon) << boot->name();
  EXPECT_EQ(rig.objects[1]->get<Boot>(), nullptr) << "the second boot only hits";
}

TEST(Boot, KickLiftsTheBootAndItsFirstContactSetsOffOneBlastThatGoesBackToThePool) {
  BootRig rig;
  Boot& boot = rig.boot;
  // This contact comes before any flick, so GoOn is not set and the handler must leave the blast
  // off.
  rig.touch();
  EXPECT_FALSE(rig.blast().activeSelf()) << "no blast without a kick";

  rig.flick({0.25f, 0}, 3);
  ASSERT_EQ(boot.Cooldown, Boot::kCooldown);
  EXPECT_TRUE(boot.GoOn);
  EXPECT_EQ(rig.sounds.count("whoosh"), 1);
  EXPECT_GT(boot.rb->velocity().y, 5.0f);
  ASSERT_TRUE(boot.TrailYOYO);
  EXPECT_EQ(boot.TrailYOYO->trailColor(), ready::kWhite);

  // Five steps without a contact show that the blast waits for a touch and is not on a short
  // timer.
  rig.m.steps(5);
  EXPECT_EQ(rig.sounds.count("boom"), 0) << "nothing touched yet";
  rig.touch();
  EXPECT_FALSE(boot.GoOn);
  ASSERT_TRUE(rig.blast().activeSelf());
  EXPECT_EQ(rig.blast().parent(), rig.pools);
  EXPECT_EQ(rig.blast().position(), boot.object().position());
  EXPECT_EQ(rig.sounds.count("boom"), 1);
  EXPECT_TRUE(boot.status().power);
  rig.touch();
  EXPECT_EQ(rig.sounds.count("boom"), 1) << "one blast per kick";

  rig.m.steps(10);
  EXPECT_FALSE(rig.blast().activeSelf());
  EXPECT_FALSE(boot.status().power);
}

TEST(Boot, AKickThatTouchesNothingUntilTheBootIsReadyExplodesNowhere) {
  BootRig rig;
  Boot& boot = rig.boot;
  rig.flick({0.25f, 0}, 3);
  // Cooldown holds the steps still to run, so this waits exactly until the boot is ready again.
  rig.m.steps(boot.Cooldown);
  EXPECT_FALSE(boot.GoOn);
  EXPECT_EQ(boot.TrailYOYO->trailColor(), ready::colour(true));
  rig.touch();
  EXPECT_FALSE(rig.blast().activeSelf());
}

// Either boot hurts while it kicks and not while it stands still: a fighter walking into a boot at
// rest takes nothing.
TEST(Boot, EachBootHurtsOnlyAtKickingSpeed) {
  for (float speed : {0.0f, 10.0f}) {
    // A new rig for each speed keeps the damage set at one speed from carrying over to the next.
    BootRig rig;
    // With zero damage both speeds would expect 0 and the comparison would prove nothing.
    ASSERT_GT(rig.boot.damage, 0);
    for (GameObject* boot : rig.objects) boot->body()->setVelocity({0, speed});
    // The step lets the damage be worked out again from the speed just set.
    rig.m.steps(1);
    for (GameObject* boot : rig.objects)
      EXPECT_FLOAT_EQ(boot->get<WeaponCollisionManager>()->DAMAGE, speed > 0 ? rig.boot.damage : 0)
          << boot->name() << " at " << speed;
  }
}

}  // namespace
}  // namespace qv

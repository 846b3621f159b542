/*
 * Checks a pair of sabres that one flick joins into a double blade and the next splits again, and
 * the random force powers that a flick releases. The main sabre carries the toggle: it switches
 * the other sabre's object, its own collider box, damage and hinge limits together. A power is
 * first armed by PowerRandom, which shows a sign, and then waits for a flick to send it out.
 * Flicks count only after the start lock and with the cooldown at 0.
 */
#include "weapons/light_sabre.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "fighter/hit_resolution.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// The weapon comes as two objects with a lightsab on both. The first is found by type, the second
// through objects[1], and the base rig must be built before either reference is bound.
struct SabreRig : WeaponRig {
  lightsab& main;
  lightsab& second;
  SabreRig()
      : WeaponRig(25, FighterSide::Blue, RigFighter::Whole),
        main(weapon<lightsab>()),
        second(*objects[1]->get<lightsab>()) {}
  BoxCollider2D& box() const { return *main.object().get<BoxCollider2D>(); }
};

TEST(LightSabre, EachFlickJoinsOrSplitsTheBladesWithTheirHitsAndFreedom) {
  SabreRig rig;
  ASSERT_TRUE(rig.main.MainSabre);
  ASSERT_FALSE(rig.second.MainSabre);
  EXPECT_FALSE(rig.main.DoubleActive);
  EXPECT_TRUE(rig.main.AutreSabre->activeSelf()) << "split at the start: a sabre in each hand";
  rig.pastStartLock();
  rig.flick({0.25f, 0});
  EXPECT_TRUE(rig.main.DoubleActive);
  EXPECT_EQ(rig.main.Cooldown, lightsab::kCooldown);
  EXPECT_FALSE(rig.main.AutreSabre->activeSelf());
  EXPECT_TRUE(rig.main.doubleSabreApp->activeSelf());
  EXPECT_FLOAT_EQ(rig.box().size().y, 8.0871f);
  EXPECT_FLOAT_EQ(rig.box().offset().y, -1.610428f);
  EXPECT_FLOAT_EQ(rig.main.saberStat->DAMAGE, 0.06f);
  EXPECT_FLOAT_EQ(rig.main.saberStat->chocpowerSmallMember, 22);
  // Joined, the hinge reaches up to 180; after the split below its lower limit reads -90.
  EXPECT_FLOAT_EQ(rig.main.mainHing->limits().max, 180);
  EXPECT_EQ(rig.sounds.count("sabre_ignite"), 1);

  rig.flick({0.25f, 0}, 3);
  EXPECT_TRUE(rig.main.DoubleActive) << "a flick while cooling is ignored";
  // The ignored flick has already used some of the cooldown, so a full kCooldown more is sure to
  // end it.
  rig.m.steps(lightsab::kCooldown);
  rig.flick({0, 0.25f});
  EXPECT_FALSE(rig.main.DoubleActive);
  EXPECT_TRUE(rig.main.AutreSabre->activeSelf());
  EXPECT_FALSE(rig.main.doubleSabreApp->activeSelf());
  EXPECT_FLOAT_EQ(rig.box().size().y, 5.011055f);
  EXPECT_FLOAT_EQ(rig.box().offset().y, -0.0724f);
  EXPECT_FLOAT_EQ(rig.main.saberStat->DAMAGE, 0.025f);
  EXPECT_FLOAT_EQ(rig.main.saberStat->chocpowerMember, 13);
  EXPECT_FLOAT_EQ(rig.main.saberStat->chocpowerWeapon, 4.5f);
  EXPECT_FLOAT_EQ(rig.main.mainHing->limits().min, -90);
}

TEST(LightSabre, TheSecondSabreCoolsDownOnItsFlicksButNeverToggles) {
  SabreRig rig;
  // With the main sabre disabled, a toggle or an ignite sound can come only from the second one.
  rig.main.setEnabled(false);
  rig.pastStartLock();
  rig.flick({0.25f, 0});
  EXPECT_EQ(rig.second.Cooldown, lightsab::kCooldown);
  EXPECT_FALSE(rig.second.DoubleActive);
  EXPECT_TRUE(rig.second.object().activeSelf());
  EXPECT_FALSE(rig.main.doubleSabreApp->activeSelf());
  EXPECT_EQ(rig.sounds.count("sabre_ignite"), 1);
}

// A pending power goes out with the next flick along the remembered aim; the lightning's colliders
// are off again on the ninth step after the flick, and it shocks only while they are on.
TEST(LightSabre, AFlickReleasesThePendingPower) {
  struct Case {
    int power;
    const char* clip;
    bool lightning;
  };
  for (Case c : {Case{lightsab::kLightning, "crackle", true}, Case{lightsab::kForcePunch, "force", false}}) {
    SabreRig rig;
    lightsab& s = rig.main;
    rig.pastStartLock();
    // Power and flag are set by hand, which gives a chosen power without waiting for a lucky draw.
    s.power = c.power;
    s.powerAcitavtion = true;
    GameObject& sign = c.lightning ? *s.forceEclair : *s.forcePunch;
    GameObject& released = c.lightning ? *s.forceEclairPower : *s.forcePunchPower;
    sign.setActive(true);
    s.PowerRandom();
    EXPECT_EQ(s.power, c.power) << "nothing is drawn while a power is pending";
    // Arming and releasing use the same clips, so the log is emptied to count the release alone.
    rig.sounds.played.clear();

    rig.flick({0, 0.25f});
    EXPECT_FALSE(s.powerAcitavtion);
    EXPECT_FALSE(sign.activeSelf());
    ASSERT_TRUE(released.activeSelf()) << c.clip;
    EXPECT_NEAR(released.rotation(), 0, 0.01f) << "its +y along the aim straight up";
    EXPECT_LT((released.position().xy() - s.rb->position()).length(), 0.5f);
    EXPECT_EQ(rig.sounds.count(c.clip), 1);
    EXPECT_TRUE(released.get<Collider2D>()->enabled());
    EXPECT_FALSE((c.lightning ? s.forcePunchPower : s.forceEclairPower)->activeSelf()) << "one power at a time";
    if (c.lightning) {
      rig.m.steps(8);
      EXPECT_TRUE(released.get<Collider2D>()->enabled());
      rig.m.steps(1);
      EXPECT_FALSE(released.get<Collider2D>()->enabled());
    }
    // The lightning is now 34 steps past its flick (8 + 1 + 25) and the punch 25.
    rig.m.steps(25);
    EXPECT_FALSE(released.activeSelf()) << "back in the holder after its life";
  }
}

TEST(LightSabre, TheForceTimerArmsOnlyTheLightningOrThePunchWithItsSign) {
  SabreRig rig;
  lightsab& s = rig.main;
  int draws = 0;
  // A draw may arm nothing, hence the loop; the cap of 500 turns a power that never comes into a
  // failed assertion instead of an endless test.
  while (!s.powerAcitavtion && draws < 500) {
    s.PowerRandom();
    ++draws;
  }
  ASSERT_TRUE(s.powerAcitavtion);
  EXPECT_TRUE(s.power == lightsab::kLightning || s.power == lightsab::kForcePunch);
  EXPECT_EQ(s.forceEclair->activeSelf(), s.power == lightsab::kLightning);
  EXPECT_EQ(s.forcePunch->activeSelf(), s.power == lightsab::kForcePunch);
  // However many draws it took, the clip has played once: the draws that armed nothing were
  // silent.
  EXPECT_EQ(rig.sounds.count(s.power == lightsab::kLightning ? "crackle" : "force"), 1);
}

}  // namespace
}  // namespace qv

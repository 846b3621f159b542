// The rule the random-power weapons share: the power shown while the weapon is ready (a logo, a
// colour) is the one the next flick launches, with its own clip, and each launch starts the cooldown.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>

#include "engine/object.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"
#include "weapons/baguette.h"
#include "weapons/guitarre.h"
#include "weapons/pioche.h"

namespace qv {
namespace {

using test::WeaponRig;

// An exact colour match gives the power's index; an unknown colour gives -1, which the test's
// ASSERT_GE turns into a failure.
int colourIndex(Color c) {
  for (size_t i = 0; i < random_power::kColours.size(); ++i)
    if (random_power::kColours[i] == c) return static_cast<int>(i);
  return -1;
}

// A null part counts as 0, so it reads as not launched instead of crashing the count.
int active(const GameObject* o) { return o && o->activeSelf() ? 1 : 0; }

// One row per weapon. The accessors take the rig because the weapon exists only once a test has
// built it. The indexes in shown, out and clips must follow StatePower's numbering, since the test
// compares them directly.
struct PowerWeapon {
  int number;
  int cooldown;
  std::function<int(WeaponRig&)> shown;                     // the power the weapon shows, -1 for none
  std::function<std::array<int, 3>(WeaponRig&)> out;         // how many parts of each power are out
  std::array<const char*, 3> clips;
};

const PowerWeapon kWeapons[] = {
    {27, Pioche::kCooldown,
     [](WeaponRig& rig) {
       auto& pick = rig.weapon<Pioche>();
       // Counting the logos catches two shown at once: with logos 0 and 2 active, shown ends as 2,
       // but logos == 2 makes the result -1.
       int shown = -1, logos = 0;
       for (int p = 0; p < 3; ++p)
         if (const GameObject* logo = std::array{pick.TntLogo.get(), pick.RockLogo.get(), pick.PistonLogo.get()}[p];
             logo->activeInHierarchy())
           shown = p, ++logos;
       return logos == 1 ? shown : -1;
     },
     [](WeaponRig& rig) {
       auto& pick = rig.weapon<Pioche>();
       return std::array{active(pick.Tnt.get()), active(pick.Rock.get()), active(pick.Piston.get())};
     },
     {"clang", "clang", "clang"}},
    {13, Guitarre::kCooldown,
     [](WeaponRig& rig) { return colourIndex(rig.weapon<Guitarre>().symboleUlt->color()); },
     [](WeaponRig& rig) {
       auto& g = rig.weapon<Guitarre>();
       return std::array{active(g.Laser.get()), active(g.UpSouffle.get()), active(g.RandomAttackNote.get())};
     },
     {"guitar_1", "guitar_3", "guitar_2"}},
    {5, Baguette::kCooldown,
     [](WeaponRig& rig) { return colourIndex(rig.weapon<Baguette>().TrailBaguette->startColor()); },
     [](WeaponRig& rig) {
       auto& w = rig.weapon<Baguette>();
       return std::array{inFlight(w.arrow), inFlight(w.caisse), inFlight(w.Teleportation)};
     },
     {"zap", "pop", "warp"}},
};

class RandomPowerTest : public ::testing::TestWithParam<PowerWeapon> {};

TEST_P(RandomPowerTest, TheShownPowerIsTheOneLaunchedWithItsClipAndEachLaunchStartsTheCooldown) {
  const PowerWeapon& w = GetParam();
  WeaponRig rig(w.number);
  // The cast throws std::bad_cast if the rig's weapon is not a RandomPowerFrame, which ends the
  // test before StatePower is read.
  auto& frame = dynamic_cast<RandomPowerFrame&>(rig.weapon<Weapon>());
  rig.pastStartLock();
  std::set<int> launched;
  for (int round = 0; round < 12; ++round) {
    int shown = w.shown(rig);
    ASSERT_GE(shown, 0) << "round " << round << ": one power is shown while ready";
    EXPECT_EQ(shown, frame.StatePower);
    std::array<int, 3> before = w.out(rig);
    EXPECT_EQ(before, (std::array{0, 0, 0})) << "round " << round << ": every part is back in its pool";
    // Emptied each round, so that comparing the whole list below demands exactly one clip from
    // this launch.
    rig.sounds.played.clear();
    rig.flick({0.2f, 0.1f});
    std::array<int, 3> after = w.out(rig);
    // With shown == 1 the differences must be 0, 1, 0, so a second part going out fails as well.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(after[p] - before[p], p == shown ? 1 : 0) << "round " << round << " power " << p;
    EXPECT_EQ(rig.sounds.played, std::vector<std::string>{w.clips[static_cast<size_t>(shown)]});
    EXPECT_EQ(frame.Cooldown, w.cooldown);
    launched.insert(shown);
    // Three held steps and the release step take 4 off the cooldown; another launch would have put
    // it back to full.
    rig.flick({0.2f, 0.1f}, 3);
    EXPECT_EQ(frame.Cooldown, w.cooldown - 4) << "a flick while cooling launches nothing";
    rig.m.steps(310);  // ready again, and the longest-lived part (a crate) gone
  }
  EXPECT_EQ(launched.size(), 3u) << "twelve draws gave every power";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in PowerWeapon's namespace;
// failure messages then show the weapon number.
void PrintTo(const PowerWeapon& w, std::ostream* out) { *out << w.number; }

// GoogleTest needs unique test names, so two rows may not share a number.
std::string rowName(const ::testing::TestParamInfo<PowerWeapon>& row) { return std::to_string(row.param.number); }

INSTANTIATE_TEST_SUITE_P(Weapons, RandomPowerTest, ::testing::ValuesIn(kWeapons), rowName);

}  // namespace
}  // namespace qv

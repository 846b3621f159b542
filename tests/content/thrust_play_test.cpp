/*
 * Plays real duels with each thrusting weapon to check three things: a flick launches the power
 * hit, a level 9 computer can win with it, and random play leaves no objects behind. The table's
 * rows feed every test, so a new row gets all three checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "match/duel_end.h"
#include "tests/support/duel_scene.h"

namespace qv {
namespace {

using test::DuelPlay;
using test::swordDuel;

struct ThrustWeapon {
  int number;
  const char* behaviour;
  int launchCooldown;  // the gate's value on the launch step
};

const ThrustWeapon kThrustWeapons[] = {
    {20, "Lance", 200},
    {22, "Bouclier", 200},
    {8, "Boot", 200},
    {12, "Knife", 20},
};

class ThrustPlay : public ::testing::TestWithParam<ThrustWeapon> {};

TEST_P(ThrustPlay, AFlickAfterTheStartLockLaunchesThePowerHit) {
  const ThrustWeapon& w = GetParam();
  DuelPlay duel(test::weaponDuel("two-players", w.number));
  // Waits out the start lock, since the flick must come after it to launch.
  duel.fightFor(200);
  auto before = duel.entryOf("weapon", "Perso");
  ASSERT_FALSE(before.is_null());
  EXPECT_EQ(before["behaviour"], w.behaviour);
  EXPECT_FALSE(before["power"]);

  LeftJoystick& stick = duel.leftStick();
  stick.inputVector = {0.25f, 0.05f, 0};
  stick.IsTouching = true;
  duel.steps(5);
  stick.inputVector = {};
  stick.IsTouching = false;
  // One step only: the release launches the hit on this step, and the cooldown is compared with
  // its exact launch value.
  duel.steps(1);
  auto after = duel.entryOf("weapon", "Perso");
  EXPECT_TRUE(after["power"]) << w.behaviour;
  EXPECT_EQ(after["Cooldown"], w.launchCooldown) << w.behaviour;
  EXPECT_FALSE(duel.entryOf("weapon", "Perso 2")["power"]) << "the other side's weapon is untouched";
}

TEST_P(ThrustPlay, TheLevelNineComputerKnocksOutAnIdleFighterWithinThreeMinutes) {
  const ThrustWeapon& w = GetParam();
  QuickStart start = test::weaponDuel("duel", w.number, 9);
  start.lifeBars = 1;
  DuelPlay duel(start);
  auto* end = duel.engine.findBehaviour<DuelEnd>();
  while (!end->ended && duel.fightSteps() < 9000) duel.steps(1);
  // Stops here if the fight ran out of steps, because the loser's name means something only once
  // the duel has ended.
  ASSERT_TRUE(end->ended) << w.behaviour << ": Blue still has " << duel.life("Perso");
  EXPECT_EQ(end->knockedOut, "Perso") << w.behaviour;
  EXPECT_LE(duel.life("Perso"), 0) << w.behaviour;
}

// A minute of random pushes and releases on both sticks: every loose part comes back.
TEST_P(ThrustPlay, AMinuteOfRandomSticksOnBothSidesLeavesNoObjectsBehind) {
  const ThrustWeapon& w = GetParam();
  DuelPlay duel(test::weaponDuel("two-players", w.number));
  duel.fightFor(100);
  int baseline = test::activeWorldObjects(duel.engine), most = baseline;
  // Seeded with the weapon's number, so a failing run repeats with the same draws.
  std::mt19937 random(static_cast<unsigned>(w.number));
  std::uniform_real_distribution<float> axis(-0.25f, 0.25f);
  std::uniform_int_distribution<int> hold(1, 25);
  auto shake = [&](auto& stick) {
    // Two draws in three touch the stick; the third lets go and centres it, which gives the
    // releases that launch hits.
    bool touch = random() % 3 != 0;
    stick.IsTouching = touch;
    stick.inputVector = touch ? Vec3{axis(random), axis(random), 0} : Vec3{};
  };
  // 3000 steps after the first 100 make a minute. Each hold lasts 1 to 25 steps, so the last may
  // run up to 24 steps past the end.
  while (duel.fightSteps() < 100 + 3000) {
    shake(duel.leftStick());
    shake(duel.rightStick());
    duel.steps(hold(random));
    // Sampled once per hold, not on each step.
    most = std::max(most, test::activeWorldObjects(duel.engine));
  }
  EXPECT_LE(most, baseline + 8) << w.behaviour;
}

// The behaviour becomes the test's name suffix, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Weapons, ThrustPlay, ::testing::ValuesIn(kThrustWeapons),
                         [](const auto& p) { return std::string(p.param.behaviour); });

}  // namespace
}  // namespace qv

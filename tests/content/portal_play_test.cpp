/*
 * Puts the portal weapons through three fights: a scripted flick that must launch the power hit, a
 * level 9 computer against an idle Blue, and a minute of random input on both sticks. They all
 * loop over kPortalWeapons, so a new row there is covered by the three tests. State is read from
 * the weapon entry of the trace, from DuelEnd, and from counts of active objects.
 */
#include <gtest/gtest.h>

#include <random>

#include "match/duel_end.h"
#include "tests/support/duel_scene.h"

namespace qv {
namespace {

using test::DuelPlay;

// The weapons of the portal family, each as a player meets it in a fight.
struct PortalWeapon {
  int number;
  const char* behaviour;
};
constexpr PortalWeapon kPortalWeapons[] = {{16, "PortalGun"}};

// Everything the sides' pools hold, out or not: the most a fight can have out at once.
int poolObjects(const DuelPlay& duel) {
  // The visit counts a pool's root along with its contents, once for each of the two pools. With 5
  // objects in each pool it makes 12 calls, and the result is 10.
  int count = -2;  // not the pools themselves
  for (const char* pool : {"Pools Bleu", "Pools Rouge"}) duel.object(pool).visit([&](GameObject&) { ++count; });
  return count;
}

TEST(PortalPlay, AfterTheStartLockAFlickLaunchesThePowerHit) {
  for (const PortalWeapon& weapon : kPortalWeapons) {
    DuelPlay duel(test::weaponDuel("two-players", weapon.number));
    duel.fightFor(150);
    ASSERT_EQ(duel.entryOf("weapon", "Perso")["behaviour"], weapon.behaviour);
    LeftJoystick& stick = duel.leftStick();
    stick.inputVector = {0.2f, 0.15f, 0};
    stick.IsTouching = true;
    duel.steps(20);
    stick.inputVector = {};
    stick.IsTouching = false;
    duel.steps(1);
    auto status = duel.entryOf("weapon", "Perso");
    EXPECT_TRUE(status["power"]) << weapon.behaviour;
    EXPECT_GT(status["Cooldown"].get<int>(), 0) << weapon.behaviour;
    // The launch must leave exactly one loose object in the trace.
    EXPECT_EQ(status["loose"], 1) << weapon.behaviour;
  }
}

TEST(PortalPlay, TheLevelNineComputerTakesAnIdleFightersLife) {
  for (const PortalWeapon& weapon : kPortalWeapons) {
    QuickStart start = test::weaponDuel("duel", weapon.number, 9);
    start.lifeBars = 1;
    DuelPlay duel(start);
    auto* end = duel.engine.findBehaviour<DuelEnd>();
    while (!end->ended && duel.fightSteps() < 3 * 60 * 50) duel.steps(1);
    EXPECT_TRUE(end->ended) << weapon.behaviour << ": no knockout in three minutes";
    EXPECT_EQ(end->knockedOut, "Perso") << weapon.behaviour;
  }
}

TEST(PortalPlay, RandomSticksForAMinuteLeaveNoObjectsBehind) {
  for (const PortalWeapon& weapon : kPortalWeapons) {
    DuelPlay duel(test::weaponDuel("two-players", weapon.number));
    duel.fightFor(100);
    // The baseline is taken 100 steps in, so what the fight sets up at its start is not counted as
    // growth.
    int atStart = test::activeWorldObjects(duel.engine);
    int most = atStart;
    // A fixed seed repeats the same input from run to run, so a failure can be replayed.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> push(-0.25f, 0.25f);
    std::uniform_int_distribution<int> hold(1, 30);
    LeftJoystick& left = duel.leftStick();
    RightJoystick& right = duel.rightStick();
    // Starting at zero makes both sticks draw their first input on the first step.
    int untilLeft = 0, untilRight = 0;
    for (int step = 0; step < 60 * 50; ++step) {
      if (--untilLeft <= 0) {
        // Two draws in three touch the stick; the third lets it go, and that release is what can
        // launch a power hit.
        bool touching = random() % 3 != 0;
        left.inputVector = touching ? Vec3{push(random), push(random), 0} : Vec3{};
        left.IsTouching = touching;
        // An input lasts as many steps as drawn, 1 to 30: a draw of 3 counts down 2, 1, 0 and is
        // replaced on the third step after.
        untilLeft = hold(random);
      }
      if (--untilRight <= 0) {
        bool touching = random() % 3 != 0;
        right.inputVector = touching ? Vec3{push(random), push(random), 0} : Vec3{};
        right.IsTouching = touching;
        untilRight = hold(random);
      }
      duel.steps(1);
      // The peak is updated after each step, so a short pile-up counts even if it has cleared by
      // the end.
      most = std::max(most, test::activeWorldObjects(duel.engine));
    }
    // Objects taken from the pools can add at most what the pools hold; growth beyond that means
    // something was made outside them and left active.
    EXPECT_LE(most - atStart, poolObjects(duel)) << weapon.behaviour;
  }
}

}  // namespace
}  // namespace qv

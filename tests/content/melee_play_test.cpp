#include <gtest/gtest.h>

#include <random>

#include "match/duel_end.h"
#include "tests/support/duel_scene.h"

namespace qv {
namespace {

using test::DuelPlay;

struct MeleeWeapon {
  int number;
  const char* behaviour;
  int cooldown;  // the launch value of a cooldown weapon; 0 for a charge-meter one
};

const MeleeWeapon kMelee[] = {
    {2, "Hammer", 0},
    {14, "katana", 375},
    {18, "SCi", 220},
    {17, "Faux", 370},
};

// After the start lock, with the charge meter full, a flick of Blue's stick (pushed a few steps, then
// let go) launches the power hit: the trace shows it, and a cooldown weapon its cooldown.
TEST(MeleePlay, AScriptedFlickLaunchesThePowerHit) {
  for (const MeleeWeapon& w : kMelee) {
    SCOPED_TRACE(w.behaviour);
    DuelPlay duel(test::weaponDuel("two-players", w.number));
    duel.fightFor(300);
    auto before = duel.entryOf("weapon", "Perso");
    ASSERT_EQ(before["behaviour"], w.behaviour);
    EXPECT_FALSE(before["power"]);
    LeftJoystick& stick = duel.leftStick();
    stick.inputVector = {0.2f, 0.15f, 0};
    stick.IsTouching = true;
    duel.steps(4);
    stick.inputVector = {};
    stick.IsTouching = false;
    duel.steps(1);
    auto after = duel.entryOf("weapon", "Perso");
    EXPECT_TRUE(after["power"]);
    if (w.cooldown) {
      EXPECT_EQ(after["Cooldown"], w.cooldown);
    } else {
      duel.steps(2);
      EXPECT_GT(duel.entryOf("weapon", "Perso")["charge"].get<double>(), before["charge"].get<double>())
          << "the meter burns";
    }
    EXPECT_FALSE(duel.entryOf("weapon", "Perso 2")["power"]) << "Red did nothing";
  }
}

// The level-9 computer holding the weapon takes an idle Blue fighter's life within three minutes.
TEST(MeleePlay, TheLevelNineComputerBeatsAnIdleFighterWithEachWeapon) {
  for (const MeleeWeapon& w : kMelee) {
    SCOPED_TRACE(w.behaviour);
    QuickStart start = test::weaponDuel("duel", w.number, 9);
    start.lifeBars = 1;
    DuelPlay duel(start);
    auto* end = duel.engine.findBehaviour<DuelEnd>();
    while (!end->ended && duel.fightSteps() < 9000) duel.steps(1);
    ASSERT_TRUE(end->ended) << "no knockout in three minutes";
    EXPECT_EQ(end->knockedOut, "Perso");
    EXPECT_EQ(duel.life("Perso"), 0);
  }
}

// A minute of random stick input with the weapon on both sides: the power hits' effects stay few, and
// once the sticks rest every one of them is off again, so nothing piles up over a long fight.
TEST(MeleePlay, AMinuteOfRandomSticksLeavesTheActiveObjectsBounded) {
  for (const MeleeWeapon& w : kMelee) {
    SCOPED_TRACE(w.behaviour);
    DuelPlay duel(test::weaponDuel("two-players", w.number));
    duel.fightFor(100);
    std::mt19937 random(static_cast<unsigned>(w.number));
    std::uniform_real_distribution<float> deflection(-0.25f, 0.25f);
    std::uniform_int_distribution<int> hold(1, 30);
    Joystick* sticks[] = {&duel.leftStick(), &duel.rightStick()};
    int start = test::activeWorldObjects(duel.engine), most = start;
    for (int held = 0; duel.fightSteps() < 3100; --held) {
      if (held <= 0) {
        held = hold(random);
        for (Joystick* s : sticks) {
          bool touching = random() % 3 != 0;
          s->IsTouching = touching;
          s->inputVector = touching ? Vec3{deflection(random), deflection(random), 0} : Vec3{};
        }
      }
      duel.steps(1);
      most = std::max(most, test::activeWorldObjects(duel.engine));
    }
    EXPECT_LE(most, start + 40) << "started with " << start;
    for (Joystick* s : sticks) s->IsTouching = false, s->inputVector = {};
    duel.steps(400);
    EXPECT_EQ(test::activeWorldObjects(duel.engine), start);
  }
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include "engine/random.h"
#include "match/duel_end.h"
#include "tests/support/duel_scene.h"

namespace qv {
namespace {

using test::DuelPlay;

struct ThrownWeapon {
  int number;
  const char* name;
  bool powerHit;  // the shoes have none
};

const ThrownWeapon kThrownWeapons[] = {
    {24, "spear", true},
    {10, "ice cream", true},
    {11, "shoe", false},
    {19, "axe", true},
};

// After the start lock a flick (push, hold a few steps, let go) launches the power hit.
TEST(ThrownPlay, AFlickAfterTheStartLockLaunchesThePowerHit) {
  for (const ThrownWeapon& w : kThrownWeapons) {
    SCOPED_TRACE(w.name);
    DuelPlay duel(test::weaponDuel("two-players", w.number));
    duel.fightFor(150);
    nlohmann::ordered_json before = duel.entryOf("weapon", "Perso");
    if (!w.powerHit) {
      EXPECT_TRUE(before.is_null()) << "no power hit, no weapon line";
      EXPECT_TRUE(duel.object("Chaussure1").activeSelf());
      EXPECT_TRUE(duel.object("Chaussure11").activeSelf());
      continue;
    }
    ASSERT_FALSE(before.is_null());
    EXPECT_FALSE(before["power"]);
    LeftJoystick& stick = duel.leftStick();
    stick.inputVector = {0.25f, 0.05f, 0};
    stick.IsTouching = true;
    duel.steps(4);
    stick.inputVector = {};
    stick.IsTouching = false;
    duel.steps(1);
    nlohmann::ordered_json after = duel.entryOf("weapon", "Perso");
    EXPECT_TRUE(after["power"]);
    EXPECT_GE(after["Cooldown"].get<int>(), 140) << "the cooldown started at the launch";
    // The thrown object flies at once; the axe's rock rises when the slam meets the ground.
    int loose = after["loose"];
    for (int i = 0; i < 60 && loose == 0; ++i) {
      duel.steps(1);
      loose = duel.entryOf("weapon", "Perso")["loose"];
    }
    EXPECT_EQ(loose, 1);
  }
}

// The level-9 computer holding the weapon takes an idle Blue fighter's life within three minutes.
TEST(ThrownPlay, TheLevelNineComputerBeatsAnIdleFighterWithEachWeapon) {
  for (const ThrownWeapon& w : kThrownWeapons) {
    SCOPED_TRACE(w.name);
    QuickStart start = test::weaponDuel("duel", w.number, 9);
    start.lifeBars = 1;
    DuelPlay duel(start);
    auto* end = duel.engine.findBehaviour<DuelEnd>();
    while (!end->ended && duel.fightSteps() < 9000) duel.steps(1);
    ASSERT_TRUE(end->ended) << "Blue still has " << duel.life("Perso") << " after three minutes";
    EXPECT_EQ(end->knockedOut, "Perso") << "after " << duel.fightSteps() << " steps";
  }
}

// A minute of random sticks on both sides: thrown objects come back, nothing piles up.
TEST(ThrownPlay, AMinuteOfRandomSticksKeepsTheActiveObjectsBounded) {
  for (const ThrownWeapon& w : kThrownWeapons) {
    SCOPED_TRACE(w.name);
    DuelPlay duel(test::weaponDuel("two-players", w.number));
    Random monkey(7);
    duel.fightFor(100);
    int settled = test::activeWorldObjects(duel.engine);
    int most = settled;
    auto shake = [&](auto& stick) {
      if (monkey.range(0, 8) == 0) {
        stick.IsTouching = monkey.range(0, 3) != 0;
        stick.inputVector =
            stick.IsTouching ? Vec3{monkey.range(-0.25f, 0.25f), monkey.range(-0.25f, 0.25f), 0} : Vec3{};
      }
    };
    while (duel.fightSteps() < 3100) {
      shake(duel.leftStick());
      shake(duel.rightStick());
      duel.steps(1);
      most = std::max(most, test::activeWorldObjects(duel.engine));
    }
    // Each side has one thrown object, a spark and its shield to show at once.
    EXPECT_LE(most, settled + 12);
  }
}

}  // namespace
}  // namespace qv

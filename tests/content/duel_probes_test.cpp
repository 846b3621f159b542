#include <gtest/gtest.h>

#include "tests/support/duel_scene.h"
#include "weapons/sword.h"

namespace qv {
namespace {

using test::DuelPlay;

// The "weapon" line shows each fighter's weapon in play, and a power hit from its launch to its end.
TEST(DuelProbes, WeaponLineShowsTheSwordsGateAndItsPowerHit) {
  DuelPlay duel(test::swordDuel("two-players"));
  duel.fightFor(300);
  for (const char* fighter : {"Perso", "Perso 2"}) {
    auto w = duel.entryOf("weapon", fighter);
    ASSERT_FALSE(w.is_null()) << fighter;
    EXPECT_EQ(w["number"], 1);
    EXPECT_EQ(w["behaviour"], "Sword");
    EXPECT_TRUE(w["Cooldown"].is_null());
    EXPECT_EQ(w["charge"], duel.entryOf("sword", fighter)["Propulsion"]);
    EXPECT_EQ(w["power"], false);
    EXPECT_EQ(w["loose"], 0);
  }

  LeftJoystick& stick = duel.leftStick();
  stick.inputVector = {0.25f, 0, 0};
  stick.IsTouching = true;
  duel.steps(3);
  EXPECT_EQ(duel.entryOf("weapon", "Perso")["PowerhitReady"], true);
  stick.inputVector = {};
  stick.IsTouching = false;
  duel.steps(1);
  ASSERT_EQ(duel.entryOf("weapon", "Perso")["power"], true);
  Sword* sword = duel.object("Sword1").get<Sword>();
  int steps = 0;
  while (!sword->zeroAtteintGaz && steps++ < 100) {
    EXPECT_EQ(duel.entryOf("weapon", "Perso")["power"], true);
    duel.steps(1);
  }
  EXPECT_EQ(duel.entryOf("weapon", "Perso")["power"], false) << "spent";
}

}  // namespace
}  // namespace qv

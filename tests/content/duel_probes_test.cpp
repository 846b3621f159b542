/*
 * Checks the trace's view of a fight: the weapon entry through the life of a sword's power hit,
 * and the arena probe against the map that was drawn. The first test drives Blue's stick in a
 * DuelPlay; the second builds its own engine, since it must read the probe before a fight exists.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "content/duel_probes.h"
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
    // The weapon entry's charge must be the same number the sword entry reports as Propulsion.
    EXPECT_EQ(w["charge"], duel.entryOf("sword", fighter)["Propulsion"]);
    EXPECT_EQ(w["power"], false);
    EXPECT_EQ(w["loose"], 0);
  }

  LeftJoystick& stick = duel.leftStick();
  stick.inputVector = {0.25f, 0, 0};
  stick.IsTouching = true;
  duel.steps(3);
  // Ready is read while the stick is still held; the release below turns it into power.
  EXPECT_EQ(duel.entryOf("weapon", "Perso")["PowerhitReady"], true);
  stick.inputVector = {};
  stick.IsTouching = false;
  duel.steps(1);
  ASSERT_EQ(duel.entryOf("weapon", "Perso")["power"], true);
  Sword* sword = duel.object("Sword1").get<Sword>();
  int steps = 0;
  // The entry is read before each step, so power must hold right up to the step that sets
  // zeroAtteintGaz. The limit of 100 steps ends the loop if that does not happen.
  while (!sword->zeroAtteintGaz && steps++ < 100) {
    EXPECT_EQ(duel.entryOf("weapon", "Perso")["power"], true);
    duel.steps(1);
  }
  EXPECT_EQ(duel.entryOf("weapon", "Perso")["power"], false) << "spent";
}

TEST(DuelProbes, TheArenaProbeNamesTheMapDrawnAndTheArenaPlayed) {
  for (int lifeBars : {0, 1}) {
    Engine engine;
    Engine::resetStatics();
    gameRandom().reseed(5);
    addGameScenes(engine);
    QuickStart start{"duel", 3};
    start.map = 21;
    start.lifeBars = lifeBars;
    setQuickStart(start);
    EXPECT_EQ(arenaProbe(), nullptr) << "no fight yet";
    engine.loadScene(0);
    while (engine.activeSceneName() != kDuelScene && engine.stepCount() < 300) engine.step();
    engine.step();
    auto probe = arenaProbe();
    ASSERT_TRUE(probe.is_object());
    int map = probe["map"];
    // The fight must replace 21 with the number of the map it drew.
    EXPECT_NE(map, 21);
    char name[16];
    // Pads to two digits, so map 7 gives "Arena 07".
    std::snprintf(name, sizeof name, "Arena %02d", map);
    EXPECT_EQ(probe["name"], name);
    Engine::resetStatics();
  }
}

}  // namespace
}  // namespace qv

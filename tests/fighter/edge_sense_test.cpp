// The computer's sense of the drops: the bend itself on a fixture ground, then a computer fighter on
// the pit arena that seeks a player standing across the pit; and its sense of a train coming.
#include "fighter/edge_sense.h"
#include "fighter/sweep_sense.h"

#include <gtest/gtest.h>

#include "core/health_bar_enemies.h"
#include "tests/support/duel_scene.h"

namespace qv {
namespace {

// One stretch of ground from -10 to 10: drops at both ends.
const std::vector<GroundSpan> kFixture{{-10, 10}};

TEST(EdgeSense, BendsTheSeekAwayFromANearDropAndMoreAtHigherLevels) {
  struct Case {
    const char* name;
    int level;
    Vec2 self, other, seek;
    float bendX;  // 0: no bend; otherwise its sign
  };
  const Case cases[] = {
      {"level 1 has none", 1, {9, 2}, {14, 2}, {1, 0}, 0},
      {"far from the edges, below the press levels", 3, {0, 2}, {-3, 2}, {-1, 0}, 0},
      {"its own back to the nearer drop: no press", 9, {-7, 2}, {-4, 2}, {1, 0}, 0},
      {"seeking over the edge", 9, {9, 2}, {14, 2}, {1, 0}, -1},
      {"seeking away from the edge it stands by", 9, {9, 2}, {5, 2}, {-1, 0}, 0},
      {"strayed past the left end", 5, {-11, 1}, {0, 2}, {1, 0}, 1},
      {"pressing a fighter backed onto the drop", 9, {4, 2}, {6.5f, 2}, {1, 0}, 1},
      {"no press below level 4", 3, {4, 2}, {6.5f, 2}, {1, 0}, 0},
      {"pressing a fighter knocked past the end that still hangs there", 9, {8, 2}, {10.5f, 1.5f}, {1, 0}, 1},
      {"the other falls past the right end: step back", 5, {8, 2}, {11, -2}, {0.6f, -0.8f}, -1},
      {"the other falls past the left end: step back", 9, {-8, 2}, {-11, -2}, {-0.6f, -0.8f}, 1},
      {"the other lies lower, still on the ground by its drop: pressed", 9, {8, 2}, {9, -2}, {0.24f, -0.97f}, 1},
      {"level 1 follows it down", 1, {8, 2}, {11, -2}, {0.6f, -0.8f}, 0},
  };
  for (const Case& c : cases) {
    Vec2 bend = EdgeSense::bend(c.self, c.other, c.seek, kFixture, c.level);
    if (c.bendX == 0)
      EXPECT_EQ(bend.x, 0) << c.name;
    else
      EXPECT_GT(bend.x * c.bendX, 0) << c.name;
  }
  // Strayed past the end, the bend back is the sense's whole strength at that level.
  auto back = [](int level) { return EdgeSense::bend({-11, 1}, {0, 2}, {1, 0}, kFixture, level).x; };
  EXPECT_LT(back(2), back(9) * 0.5f) << "stronger with the level, up to level 9";
  EXPECT_LT(back(7), back(9)) << "level 7 knows less than level 9";
  EXPECT_EQ(EdgeSense::bend({9, 2}, {14, 2}, {1, 0}, {}, 9), Vec2{}) << "no drops known, no bend";
}

// A train 30 long, its roof at 3, running right at 40 a second; a fighter's torso stands at 2.5.
TEST(SweepSense, HoldsTheStickUpOnlyWhileASweeperComesAtIt) {
  struct Case {
    const char* name;
    int level;
    Vec2 self;
    float middleX, speedX;
    bool holds;
  };
  const Case cases[] = {
      {"the front 1 s away", 9, {0, 2.5f}, -55, 40, true},
      {"the front 2 s away: not yet", 9, {0, 2.5f}, -95, 40, false},
      {"it runs away from the fighter", 9, {0, 2.5f}, -55, -40, false},
      {"the front has passed: too late", 9, {0, 2.5f}, 0, 40, false},
      {"already riding on its roof", 9, {0, 4.5f}, -55, 40, false},
      {"standing still", 9, {0, 2.5f}, -20, 0, false},
      {"level 2 does not know it", 2, {0, 2.5f}, -55, 40, false},
      {"level 3 does", 3, {0, 2.5f}, -55, 40, true},
      {"from the right", 5, {0, 2.5f}, 50, -40, true},
  };
  for (const Case& c : cases) {
    Vec2 bend = SweepSense::bend(c.self, Sweeper{{c.middleX, 1.55f}, c.speedX, 15, 3.05f}, c.level);
    EXPECT_EQ(bend.y > 1, c.holds) << c.name;
    EXPECT_EQ(bend.x, 0) << c.name;
  }
}

// The player stands still on the other side of the pit; the computer seeks it. Without the edge
// sense (level 1) it walks into the pit; from level 5 up it stays on its side.
TEST(EdgeSense, AComputerFighterDoesNotWalkIntoThePitAfterThePlayer) {
  for (int level : {1, 5, 9}) {
    SCOPED_TRACE("level " + std::to_string(level));
    int fell = 0;
    for (uint64_t seed : {1, 2, 3}) {
      QuickStart start = test::weaponDuel("duel", 1, level);  // swords
      start.map = 25;  // two plateaus either side of a pit 4 wide
      start.lifeBars = 0;
      start.weaponBlue = start.weaponRed = 1;  // swords, whatever the random draw would bring
      test::DuelPlay duel(start, seed);
      duel.fightFor(20 * 50);
      fell += duel.object("Perso 2").get<HealthBarEnemies>()->fellOut;
    }
    if (level == 1)
      EXPECT_GT(fell, 0) << "the control: with no sense of the drop it falls in";
    else
      EXPECT_EQ(fell, 0);
  }
}

}  // namespace
}  // namespace qv

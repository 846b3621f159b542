// The computer's sense of the drops: the bend itself on a fixture ground, then a computer fighter on
// the pit arena that seeks a player standing across the pit.
#include "fighter/edge_sense.h"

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
  };
  for (const Case& c : cases) {
    Vec2 bend = EdgeSense::bend(c.self, c.other, c.seek, kFixture, c.level);
    if (c.bendX == 0)
      EXPECT_EQ(bend.x, 0) << c.name;
    else
      EXPECT_GT(bend.x * c.bendX, 0) << c.name;
  }
  EXPECT_LT(EdgeSense::bend({9, 2}, {14, 2}, {1, 0}, kFixture, 2).x,
            EdgeSense::bend({9, 2}, {14, 2}, {1, 0}, kFixture, 4).x * 0.3f)
      << "stronger with the level";
  EXPECT_EQ(EdgeSense::bend({9, 2}, {14, 2}, {1, 0}, {}, 9), Vec2{}) << "no drops known, no bend";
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

/*
 * Checks that the core looks arenas and weapons up in the registered content tables, and that it
 * falls back to bare ground and no weapons when they are taken away.
 */
#include <gtest/gtest.h>

#include "content/arenas/arenas.h"
#include "content/weapon_defs.h"
#include "core/arena_table.h"
#include "core/loadout.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "tests/engine/test_support.h"

namespace qv {
namespace {

// Takes a table away for one test and puts the registered one back.
struct WithoutTables {
  WithoutTables() {
    registerArenaTable({});
    registerWeaponTable(nullptr);
  }
  ~WithoutTables() {
    registerArenaTable(authoredArenas());
    registerWeaponTable(weaponHasBuilder);
    Engine::resetStatics();
  }
};

TEST(GameTables, TheRegisteredTablesAreTheAuthoredOnes) {
  // Equal data pointers mean the very same storage, not an equal copy.
  ASSERT_EQ(arenaTable().data(), authoredArenas().data());
  EXPECT_EQ(arenaTable().size(), authoredArenas().size());
  // Runs from 0 to one past the last number, so both ends outside the range are compared too.
  for (int n = 0; n <= kAllWeaponCount + 1; ++n) EXPECT_EQ(weaponBuilt(n), weaponHasBuilder(n)) << n;
}

TEST(GameTables, AMissingTableIsReportedOnceAndTheFightStillHasGround) {
  test::LogCapture log;
  {
    // Declared before the engine and so destroyed after it: the tables return once the engine is
    // gone.
    WithoutTables none;
    const ArenaDef& first = arenaFor(3);
    const ArenaDef& again = arenaFor(5);
    EXPECT_EQ(&first, &again);
    Engine engine;
    GameObject& ground = engine.spawn(first.build);
    EXPECT_EQ(ground.name(), "Bare ground");
    for (int n = 1; n <= kAllWeaponCount; ++n) EXPECT_FALSE(weaponBuilt(n)) << n;
  }
  int reports = 0;
  for (const std::string& line : log.lines) reports += line.find("no arena table registered") != std::string::npos;
  // Two arenas were asked for, yet one report is expected.
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace qv

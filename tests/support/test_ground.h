// The play tests walk, run and jump a long way: they fight on a wide flat ground of their own rather
// than on the game's map 0, which is kept narrow so that its fights end. While a TestGround lives, the
// arena table is the game's with map 0's row played on that ground; the game's table comes back after.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "content/arenas/arenas.h"
#include "core/arena_table.h"

namespace qv::test {

inline constexpr int kTestGroundMap = 0;
inline constexpr float kTestGroundWidth = 64;

inline std::span<const ArenaDef> tableWithTestGround() {
  static const std::vector<ArenaDef> rows = [] {
    std::vector<ArenaDef> table(authoredArenas().begin(), authoredArenas().end());
    auto field = std::find_if(table.begin(), table.end(), [](const ArenaDef& row) { return row.map == kTestGroundMap; });
    field->name = "Test Ground";
    field->build = fieldArena({"Test Ground", looks::kGrass, 0, field->killZoneTop}, kTestGroundWidth);
    field->ground = {{-kTestGroundWidth / 2, kTestGroundWidth / 2}};
    return table;
  }();
  return rows;
}

struct TestGround {
  TestGround() { registerArenaTable(tableWithTestGround()); }
  ~TestGround() { registerArenaTable(authoredArenas()); }
  TestGround(const TestGround&) = delete;
  TestGround& operator=(const TestGround&) = delete;
};

}  // namespace qv::test

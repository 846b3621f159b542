// The arena table's rows. Until the other arenas are built, every map number is played on the flat
// field; the cage's row keeps its rule (always with life bars) on the same floor.
#include "content/arena.h"
#include "core/arena_table.h"

namespace qv {

namespace {

// The fighters start 12 apart, so they meet within a few seconds; the walls stand well past the
// floor's ends, so a fighter pushed off an end falls onto the kill zone.
constexpr Vec2 kBlueStart{-6, 0};
constexpr Vec2 kRedStart{6, 0};
constexpr float kBorder = 45;
constexpr float kKillZoneTop = -18;
constexpr float kCameraSize = 10;

}  // namespace

std::span<const ArenaDef> arenaTable() {
  static const ArenaDef rows[] = {
      {0, "Arena 00", flatArena(), kBlueStart, kRedStart, kBorder, kKillZoneTop, kCameraSize},
      {22, "Arena 00", flatArena(), kBlueStart, kRedStart, kBorder, kKillZoneTop, kCameraSize,
       ArenaDef::kLifeBarsForced},
  };
  return rows;
}

}  // namespace qv

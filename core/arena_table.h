// The duel arenas, one row per map number. The fight set-up spawns the row's arena and places the
// fighters, the walls, the kill zone and the camera from it; the menu reads its flags. Map numbers run
// 0..31: 21 stands for a random map and -1 for the terrain of the survival mode.
#pragma once

#include <span>

#include "engine/engine.h"
#include "engine/math.h"

namespace qv {

namespace maps {
inline constexpr int kCount = 32;
inline constexpr int kRandom = 21;
inline constexpr int kSurvival = -1;
}  // namespace maps

struct ArenaDef {
  enum Flag : unsigned {
    kLifeBarsForced = 1u << 0,  // always fought with life bars (the cage)
  };

  int map;
  const char* name;
  const char* family;  // "field", "gap", ... "cage": what the arena is like
  Template build;     // the arena's ground, props and looks, under one root
  Vec2 blueStart;     // fighter roots' places
  Vec2 redStart;
  float border;       // side walls at -border and +border
  float killZoneTop;  // height of the kill zone's surface
  float cameraSize;   // the fight camera's size
  unsigned flags = 0;

  bool has(Flag flag) const { return (flags & flag) != 0; }
};

// The rows are authored with the arenas (content/arena_defs.cpp) and registered at start; the table
// keeps the span, so the rows must live for the whole run. The first row is the fallback.
void registerArenaTable(std::span<const ArenaDef> rows);
std::span<const ArenaDef> arenaTable();

// The row of `map`; a number without a row is logged once and played on the first row.
const ArenaDef& arenaFor(int map);

// Whether `map` is always fought with life bars.
bool lifeBarsForced(int map);

}  // namespace qv

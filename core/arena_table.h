// The duel arenas, one row per map number. The fight set-up spawns the row's arena and places the
// fighters, the walls, the kill zone and the camera from it; the menu reads its flags. Map numbers run
// 0..31: 21 stands for a random map and -1 for the terrain of the survival mode.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"

namespace qv {

namespace maps {
inline constexpr int kCount = 32;
inline constexpr int kRandom = 21;
inline constexpr int kSurvival = -1;
}  // namespace maps

// A stretch of solid ground along x, with a drop past each end.
struct GroundSpan {
  float left, right;
};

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
  // The solid ground the fighters stand on, whose ends drop to the kill zone: what the computer
  // opponent keeps back from. Empty: no drops (the cage).
  std::vector<GroundSpan> ground;
  // The object under the arena's root that sweeps along that ground (the station's lower train),
  // which the computer opponent jumps; none when null.
  const char* sweeper = nullptr;

  bool has(Flag flag) const { return (flags & flag) != 0; }
};

// The rows are authored with the arenas (content/arena_defs.cpp) and registered at start; the table
// keeps the span, so the rows must live for the whole run. The first row is the fallback.
void registerArenaTable(std::span<const ArenaDef> rows);
std::span<const ArenaDef> arenaTable();

// The row of `map`; a number without a row is logged once and played on the first row.
const ArenaDef& arenaFor(int map);

// The campaign's courses, one row per level, in a table of their own (the duel's map choices and
// random draws never reach them). Row n - 1 is level n's, named "Campaign NN", map number 100 + n.
inline constexpr int kCampaignMapBase = 100;
void registerCampaignArenas(std::span<const ArenaDef> rows);
std::span<const ArenaDef> campaignArenas();
// Level `level`'s row; null when no row has its number.
const ArenaDef* campaignArenaFor(int level);

// Whether `map` is always fought with life bars.
bool lifeBarsForced(int map);

// Where the fight being played can be fought: between the side walls and above the kill zone's top.
// The fight set-up sets it from the arena's row; none outside an arena fight (the survival terrain,
// a scene of its own). Things that carry fighters and the camera read it.
struct PlayArea {
  float border;       // side walls at -border and +border
  float killZoneTop;
  bool contains(Vec2 lower, Vec2 upper) const {
    return lower.x >= -border && upper.x <= border && lower.y >= killZoneTop;
  }
};
void setPlayArea(std::optional<PlayArea> area);
const std::optional<PlayArea>& playArea();

}  // namespace qv

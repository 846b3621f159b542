#include "core/arena_table.h"

#include <bitset>
#include <string>

#include "engine/log.h"

namespace qv {

namespace {
// Which map numbers were already reported as missing; reset with the game's statics.
std::bitset<maps::kCount + 1> reported;
const bool kResetRegistered = (Engine::registerStaticReset([] { reported.reset(); }), true);

const ArenaDef* find(int map) {
  for (const ArenaDef& row : arenaTable())
    if (row.map == map) return &row;
  return nullptr;
}
}  // namespace

const ArenaDef& arenaFor(int map) {
  (void)kResetRegistered;
  if (const ArenaDef* row = find(map)) return *row;
  const ArenaDef& fallback = arenaTable().front();
  size_t slot = map >= 0 && map < maps::kCount ? static_cast<size_t>(map) : maps::kCount;
  if (!reported.test(slot)) {
    reported.set(slot);
    logWarning("map " + std::to_string(map) + " has no arena yet; playing \"" + fallback.name + "\"");
  }
  return fallback;
}

bool lifeBarsForced(int map) {
  const ArenaDef* row = find(map);
  return row && row->has(ArenaDef::kLifeBarsForced);
}

}  // namespace qv

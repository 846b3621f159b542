/*
 * Holds the duel rows and the campaign rows as two spans and looks them up by map number with a
 * linear search. Registration has to come first: arenaFor answers from a built-in bare row while
 * the duel table is empty, and from the first row when a number is unknown. The other lookups give
 * null or false instead. The play area is separate state, set and cleared through setPlayArea.
 */
#include "core/arena_table.h"

#include <bitset>
#include <string>

#include "engine/log.h"
#include "engine/object.h"

namespace qv {

namespace {
// Which map numbers were already reported as missing; reset with the game's statics.
std::bitset<maps::kCount + 1> reported;
std::optional<PlayArea> currentArea;
bool missingTableReported = false;
// The static reset clears the log marks and the play area but leaves the two spans alone, so
// tables registered once at start survive it.
const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 reported.reset();
                                 currentArea.reset();
                                 missingTableReported = false;
                               }),
                               true);

std::span<const ArenaDef> registeredRows;
std::span<const ArenaDef> campaignRows;

// Stands in for a table nobody registered: bare ground is a fault to report, not to crash on.
const ArenaDef& missingTableRow() {
  // Static, so the reference handed out stays valid after the call.
  static const ArenaDef row{0, "Bare ground", "field", [](Engine& e, GameObject* parent) -> GameObject& {
                              return e.create("Bare ground", parent);
                            },
                            {-4, 0}, {4, 0}, 45, -18, 10};
  return row;
}

const ArenaDef* find(int map) {
  for (const ArenaDef& row : arenaTable())
    if (row.map == map) return &row;
  return nullptr;
}
}  // namespace

void registerArenaTable(std::span<const ArenaDef> rows) { registeredRows = rows; }

void setPlayArea(std::optional<PlayArea> area) {
  (void)kResetRegistered;
  currentArea = area;
}

const std::optional<PlayArea>& playArea() { return currentArea; }

std::span<const ArenaDef> arenaTable() { return registeredRows; }

void registerCampaignArenas(std::span<const ArenaDef> rows) { campaignRows = rows; }
std::span<const ArenaDef> campaignArenas() { return campaignRows; }

const ArenaDef* campaignArenaFor(int level) {
  // Level 3 is found under map number 103.
  for (const ArenaDef& row : campaignRows)
    if (row.map == kCampaignMapBase + level) return &row;
  return nullptr;
}

const ArenaDef& arenaFor(int map) {
  (void)kResetRegistered;
  if (const ArenaDef* row = find(map)) return *row;
  if (arenaTable().empty()) {
    if (!missingTableReported) logError("no arena table registered; fights are played on bare ground");
    missingTableReported = true;
    return missingTableRow();
  }
  const ArenaDef& fallback = arenaTable().front();
  // Numbers 0 to 31 have a bit each; all others, such as -1 or 40, share bit 32, so only the first
  // of them is logged.
  size_t slot = map >= 0 && map < maps::kCount ? static_cast<size_t>(map) : maps::kCount;
  if (!reported.test(slot)) {
    reported.set(slot);
    logWarning("map " + std::to_string(map) + " has no arena yet; playing \"" + fallback.name + "\"");
  }
  return fallback;
}

bool lifeBarsForced(int map) {
  // Uses find rather than arenaFor, so an unknown number gives false without a log line and
  // without taking over the first row's flags.
  const ArenaDef* row = find(map);
  return row && row->has(ArenaDef::kLifeBarsForced);
}

}  // namespace qv

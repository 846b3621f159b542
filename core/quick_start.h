// A quick start for tests and players in a hurry: the menu's choices given on the command line. The
// menu's game manager takes them when it is created and starts the fight transition as "Go" does, so
// the normal routing still runs: splash, menu, fight.
#pragma once

#include <optional>
#include <string>

#include "core/game_mode.h"

namespace qv {

class GameManager;

// -1 (or an empty `start`) means "not given".
struct QuickStart {
  // "duel" (against the computer), "two-players", "survival", "two-player-survival", "campaign",
  // "coop" (the co-operative campaign), "kills" (the kill-count survival) or "online" (the online duel,
  // its matchmaking overlay first)
  std::string start;
  int aiLevel = -1;   // 1..9
  int weaponBlue = -1, weaponRed = -1;  // 0 (random) .. 34, 32..34 the extras
  int map = -1;       // 0..31, 21 = random
  int lifeBars = -1, leftHanded = -1;   // 1 on, 0 off
  int level = -1;     // campaign level 1..31 (campaign, coop), locked or not
  // The computer plays blue too, at this level 1..9. Set by the host on the fighters' AI, not here.
  int blueAi = -1;
  bool operator==(const QuickStart&) const = default;
};

// Remembers the choices for the next game manager. A bad value is reported and left out; returns
// false when anything was left out. An empty `start` clears a pending quick start.
bool setQuickStart(const QuickStart& choices);
bool quickStartPending();
// The mode a quick start's `start` names; empty for a name that is none.
std::optional<Mode> quickStartMode(const std::string& start);
// Applies the pending choices once and starts the fight transition. Returns whether it did.
bool applyQuickStart(GameManager& gm);

}  // namespace qv

// The game's command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/quick_start.h"
#include "engine/log.h"

namespace qv {

struct Options {
  bool headless = false;
  int steps = -1;                   // physics steps to run, -1 = until quit
  uint64_t seed = 1;
  // No --seed: a play run takes its seed from the clock (logged and recorded, so it can be replayed);
  // tournaments and contact sheets keep 1 so their tables and sheets repeat.
  bool seedFromClock = false;
  std::string settingsPath;         // empty = default location
  int screenW = 1920, screenH = 1080;  // --screen WxH, the headless screen
  int windowW = 1280, windowH = 720;   // --geometry WxH
  bool fullscreen = false;
  std::string inputPath, tracePath;
  int traceEvery = 1;
  std::string dumpObjectsPath;
  // One path per step, or one path for every step: with several steps it becomes FILE-<step>.png.
  std::vector<std::string> screenshotPaths;
  std::vector<int> screenshotSteps;
  bool offline = false;
  std::string scene;                // empty = the default scene
  QuickStart quick;                 // --start and the menu's choices for it
  std::string logLevel = "info";    // debug, info, warning, error or off
  bool memorySettings = false;      // never read or write the settings file
  std::string analyticsPath;        // --analytics FILE; empty = the player's file, or memory in automatic runs
  bool noAnalytics = false;         // --no-analytics

  // Replays and soak runs.
  std::string recordPath, replayPath;
  int hashEvery = 0;                // 0 = no state hashes
  double monkeySeconds = -1;        // wall-clock seconds of random touches, -1 = off
  int monkeySteps = -1;             // physics steps of random touches, -1 = off
  bool fightResult = false;         // print how the first fight ended, and stop there

  // Tournaments: computer against computer, one process per fight.
  bool tournament = false;

  // Contact sheets: the sheet's name (see app/gallery.h), written to the --screenshot path.
  std::string gallery;
  struct Match {
    int blue = 9, red = 1;  // computer levels
  };
  std::vector<Match> matches;       // empty = 9 against 1
  int fights = 100;                 // per match
  int jobs = 0;                     // parallel fights, 0 = one per core
  double timeLimit = 180;           // fight seconds before it counts as a draw
  bool bothRules = false;           // --rule both: every match with life bars off, then on
  std::string blueBot;              // --blue-bot NAME: a scripted player on the Blue stick ("newcomer")

  // The weapon table: every pair of weapons at level 9 v 9 (see app/weapon_table.h).
  bool weaponTable = false;
  std::vector<int> weaponRows;      // --weapon-row: only these weapons against every other; empty = all
  std::string tableOut = "bench/results/weapon-table";  // writes PREFIX.csv, PREFIX-summary.csv, PREFIX.png
  double tableMinutes = 0;          // --table-minutes: no fight starts after this; 0 = no limit
  bool monkey() const { return monkeySeconds >= 0 || monkeySteps >= 0; }
};

// Exactly one of: options set (run the game); exitCode 0 without options (help asked for, the text is
// in message); exitCode 2 with a one-line "quorvane: error: ..." in message. Nothing is printed here:
// the caller prints message, to stdout for help and to stderr for errors.
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
  std::string message;
};

ParseResult parseOptions(int argc, const char* const* argv);

// The level --log-level names ("debug", "info", "warning", "error", "off").
LogLevel logLevelNamed(const std::string& name);

// The file the screenshot at options.screenshotSteps[index] goes to.
std::string screenshotPathFor(const Options& options, size_t index);

}  // namespace qv

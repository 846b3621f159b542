// Runs the game from a parsed command line: headless on a virtual clock, or in a window.
#pragma once

#include "app/options.h"

namespace qv {
// Returns the process exit code: 0 when the run ended normally, 2 for bad input found before it started.
int runGame(const Options& options);
}  // namespace qv

// A plain flat floor, for the tests that need ground and nothing else (the duel arenas are in
// content/arenas/).
#pragma once

#include "content/tuning.h"
#include "engine/engine.h"

namespace qv {

// Ground top at y = 0, 90 units wide, tagged "sol" on the ground layer.
Template flatArena(WorldTuning tuning = {});

}  // namespace qv

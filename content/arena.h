// The duel arenas. For now one flat floor serves every map number.
#pragma once

#include "content/tuning.h"
#include "engine/engine.h"

namespace qv {

// Ground top at y = 0, 90 units wide, tagged "sol" on the ground layer.
Template flatArena(WorldTuning tuning = {});

}  // namespace qv

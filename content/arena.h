// A plain flat floor, for the tests that need ground and nothing else (the duel arenas are in
// content/arenas/).
#pragma once

#include "content/tuning.h"
#include "engine/engine.h"

namespace qv {

// The ground's face is drawn over the fighters and their weapons: weapons pass through the floor (they
// would snag on it), and a blade that dips below the surface reads as stuck in the ground.
inline constexpr int kGroundFaceOrder = 10;

// Ground top at y = 0, 90 units wide, tagged "sol" on the ground layer.
Template flatArena(WorldTuning tuning = {});

}  // namespace qv

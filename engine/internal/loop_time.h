// Shared by the loop, the scheduler and the routines: game times closer than this count as equal,
// so sums of 0.02 s steps meet their due times.
#pragma once

namespace qv {

inline constexpr double kTimeEpsilon = 1e-9;

}  // namespace qv

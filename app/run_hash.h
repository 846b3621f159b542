// The hash a run prints: the engine's whole state and the game's own counters, as its trace probes
// report them.
#pragma once

#include <string>

namespace qv {

class Engine;

std::string runHash(const Engine& engine);

}  // namespace qv

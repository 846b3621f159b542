// The game manager's choices and timers in the run trace, as "gm".
#pragma once

#include <nlohmann/json.hpp>

namespace qv {

class Engine;

// Null when the run has no game manager yet.
nlohmann::ordered_json gameManagerProbe(const Engine& engine);
void addGameManagerProbe();

}  // namespace qv

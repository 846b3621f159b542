// The fighters and sticks in the run trace, as "fighters" and "joysticks".
#pragma once

#include <nlohmann/json.hpp>

namespace qv {

class Engine;

nlohmann::ordered_json fightersProbe(const Engine& engine);
nlohmann::ordered_json joysticksProbe(const Engine& engine);
void addFighterProbes();

}  // namespace qv

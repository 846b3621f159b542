// The fighters and sticks in the run trace, as "fighters" and "joysticks".
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace qv {

class Engine;

class GameObject;

// The fighters in the trace, in its order: "Perso", "Perso 2", the co-operative partner "PersoDouble"
// and every campaign enemy "PersoDoubles" while active.
std::vector<GameObject*> probedFighters(const Engine& engine);
nlohmann::ordered_json fightersProbe(const Engine& engine);
nlohmann::ordered_json joysticksProbe(const Engine& engine);
void addFighterProbes();

}  // namespace qv

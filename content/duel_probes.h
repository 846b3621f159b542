// The duel in the run trace: each fighter's life and active weapons (added to "fighters"), the
// swords' meters ("sword"), the end message, the two end panels, the camera and the arena played.
#pragma once

#include <nlohmann/json.hpp>

namespace qv {

class Engine;

nlohmann::ordered_json swordProbe(const Engine& engine);
// Every fighter's weapon in play: its number, behaviour, gates and loose parts.
nlohmann::ordered_json weaponProbe(const Engine& engine);
nlohmann::ordered_json endMessageProbe(const Engine& engine);
nlohmann::ordered_json cameraProbe(const Engine& engine);
// The map number drawn for the fight and the name of the arena spawned for it; null outside a fight.
nlohmann::ordered_json arenaProbe();
bool losePanelUp(Engine& engine);
bool winPanelUp(const Engine& engine);
// "fighters" with "hp" and "weapons" added to each fighter.
nlohmann::ordered_json fightersWithLoadoutProbe(const Engine& engine);

// Registers them; call after the fighters' own probes, whose "fighters" it extends in place.
void addDuelProbes();

}  // namespace qv

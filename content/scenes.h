// The game's three scenes, by build index: the splash (0), "Menu" (1) and the fight scene "duel" (2).
#pragma once

#include <string_view>
#include <vector>

#include "content/tuning.h"
#include "engine/engine.h"

namespace qv {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMenuScene = "Menu";
inline constexpr const char* kDuelScene = "duel";

void buildSplashScene(Engine& engine);
void buildMenuScene(Engine& engine);
SceneBuilder duelScene(FighterTuning fighter = {}, WorldTuning world = {});

// Registers the three scenes in build order and the game's trace probes.
void addGameScenes(Engine& engine);

// Names every object of `names` that the scene lacks, with a log line each; returns how many.
int reportMissingObjects(const Engine& engine, std::string_view scene, const std::vector<const char*>& names);

}  // namespace qv

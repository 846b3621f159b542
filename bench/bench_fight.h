// A duel set up the way a player reaches it (splash, menu with a quick start, the fight), computer
// against computer, for the benchmarks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace qv::bench {

struct FightSetup {
  uint64_t seed = 1;
  int blueLevel = 9, redLevel = 9;
  std::string mode = "duel";  // a quick start's mode
  int map = -1;               // the menu's choice when -1
  int level = -1;             // the campaign level, with mode "campaign"
};

// Builds the game and runs it until the fight scene is up.
std::unique_ptr<Engine> startGame(const FightSetup& setup = {});
// startGame, then `fightSteps` steps into the fight.
std::unique_ptr<Engine> fightInProgress(int fightSteps, const FightSetup& setup = {});

// Every idle copy of the terrain survival's enemy and flyer pools brought into play.
void fillSurvivalPools(Engine& engine);

// Campaign enemies spawned until `count` stand, each new one placed in front of the player.
void fillCampaignEnemies(Engine& engine, int count);

// A whole duel as the player gets it: from a fresh start through the menu to `kDuelSteps` fight
// steps, with the headless host's frames.
void playWholeDuel(const FightSetup& setup = {});

// One physics step and one frame, as the host at 50 frames a second runs them.
void runStep(Engine& engine);

}  // namespace qv::bench

// A duel set up the way a player reaches it (splash, menu with a quick start, the fight), computer
// against computer, for the benchmarks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/handle.h"

namespace qv {
class Createrrain;
class GameObject;
}  // namespace qv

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

// The terrain survival's enemy and flyer pools, kept full: the pools are looked up once (again after a
// reload), so the measured steps carry only the game's own work of sending the copies.
class SurvivalPools {
 public:
  explicit SurvivalPools(Engine& engine) : engine_(engine) {}
  // Every idle copy brought into play.
  void fill();

 private:
  Engine& engine_;
  std::vector<Ref<Createrrain>> pools_;
};

// Campaign enemies kept standing in front of the player, the player and its torso looked up once
// (again after a reload).
class CampaignCrowd {
 public:
  CampaignCrowd(Engine& engine, int count) : engine_(engine), count_(count) {}
  // Enemies spawned until `count` stand, each new one placed in front of the player.
  void fill();

 private:
  Engine& engine_;
  int count_;
  Ref<GameObject> player_, torso_;
};

// A whole duel as the player gets it: from a fresh start through the menu to `kDuelSteps` fight
// steps, with the headless host's frames.
void playWholeDuel(const FightSetup& setup = {});

// One physics step and one frame, as the host at 50 frames a second runs them.
void runStep(Engine& engine);

}  // namespace qv::bench

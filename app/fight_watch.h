// Watches a duel from the host: when it started, when and how it ended. Tournaments read what it
// reports, one JSON line per fight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/handle.h"

namespace qv {

class DuelEnd;
class Engine;
class GameObject;

enum class FightEnd { None, Life, KillZone, TimeLimit };

struct FightResult {
  std::string winner;  // "blue", "red" or "" when nobody won
  FightEnd end = FightEnd::None;
  uint64_t fightSteps = 0;  // from the fight scene's first step to the end
  // How the fighters kept their feet: steps with each torso within kUprightDegrees of upright, the
  // longest run of steps with both down close together, and whether the winner of a ring-out fell too.
  uint64_t blueUprightSteps = 0, redUprightSteps = 0;
  uint64_t longestBothDownSteps = 0;
  bool winnerFell = false;
  // Frames the host ran, and how many of them took longer than a 60 Hz display allows.
  uint64_t frames = 0, framesOver60Hz = 0;
};

const char* fightEndName(FightEnd end);

class FightWatch {
 public:
  static constexpr float kUprightDegrees = 45;
  static constexpr float kTangleDistance = 2;  // both down closer than this: a tangle
  static constexpr float kFallenBelow = -5;    // a torso under this height has fallen off the arena

  explicit FightWatch(uint64_t limitSteps) : limitSteps_(limitSteps) {}

  // Call after every step. True once the fight has ended or run out of time.
  bool afterStep(Engine& engine);
  bool started() const { return startStep_.has_value(); }
  const FightResult& result() const { return result_; }

 private:
  // A fighter that lost with a body down by the kill zone fell; otherwise its life ran out.
  static bool fellOnKillZone(Engine& engine, const std::string& loser);
  void watchFeet();

  Ref<GameObject> blueTorso_, redTorso_;
  uint64_t bothDownRun_ = 0;

  uint64_t limitSteps_;
  std::optional<uint64_t> startStep_;
  Ref<DuelEnd> end_;
  bool done_ = false;
  FightResult result_;
};

// {"winner":...,"end":...,"fightSteps":N} with the run's seed, levels and peak memory in MB.
std::string fightResultLine(const FightResult& result, uint64_t seed, int blueLevel, int redLevel, double peakMegabytes);

}  // namespace qv

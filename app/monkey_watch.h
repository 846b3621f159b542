// What a soak run watches while its monkey plays: the objects alive and active against what each
// scene load built (its pools and fixtures), the weapons seen in a fighter's hand, and memory after
// the first minute of play. It only reads the game, so a run watched plays as one that is not.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/loadout.h"

namespace qv {

class Engine;

class MonkeyWatch {
 public:
  void afterStep(const Engine& engine);

  // What was watched, as "monkey ...:" lines on stderr.
  void report() const;
  // What went wrong: spawned objects of one kind that kept coming within one scene load (more than a
  // level's waves bring), memory that grew after the first minute. Empty for a sound run.
  std::vector<std::string> faults() const;

  // The weapon numbers (1..34) seen in play.
  std::vector<int> weaponsSeen() const;

 private:
  void sample(const Engine& engine, uint64_t step);
  void lookForWeapons(const Engine& engine);

  // The scene load being watched: what it built, the most it held since, and for how long; and of
  // what it spawned after it was built, the kind (a spawned subtree's root name) most often alive at once.
  struct Visit {
    int load = -1;
    std::string scene;
    size_t built = 0, mostLoaded = 0, mostActive = 0;
    uint64_t firstStep = 0, lastStep = 0;
    uint64_t lastBuiltSerial = 0;  // objects made later were spawned during play
    std::string crowdKind;
    size_t crowd = 0;
    size_t grown() const { return mostLoaded - built; }
  };
  void closeVisit();
  std::pair<Visit, Visit> worstVisits() const;

  Visit visit_;
  Visit mostGrown_;  // the visit whose objects grew the most past what its load built
  Visit mostCrowded_;  // the visit with the most spawned subtrees of one kind alive at once
  size_t mostLoaded_ = 0, mostActive_ = 0, mostBuilt_ = 0;
  std::bitset<kAllWeaponCount + 1> seen_;
  // The most live heap of the earlier and of the later half of the minutes after the first.
  std::pair<double, double> heapHalves() const;

  double heapAtMinute_ = -1, residentAtMinute_ = -1;
  std::vector<double> minutePeaks_;  // the most live heap of each minute after the first
};

}  // namespace qv

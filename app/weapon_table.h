// The weapon table: every weapon against every other, computer against computer at level 9 v 9, the
// sides swapped every other fight, under each rule over random maps. Each pair has its own run of
// seeds, numbered as in the whole table, so a few rows played alone fight exactly the whole table's
// fights for them. The cells hold the row weapon's win share against the column weapon (a draw at
// the time limit counts half to each).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/options.h"
#include "app/tournament.h"
#include "engine/math.h"

namespace qv {

// Fights a pair when --fights is not given, ten on each side: the whole table takes about 6 minutes of
// 15 idle cores (see bench/results/weapon-table.md).
inline constexpr int kWeaponTableFights = 20;
inline constexpr int kWeaponTableLevel = 9;

// Two different weapons, `first` the lower number, and the pair's place in the whole table.
struct WeaponPair {
  int first = 0, second = 0;
  int index = 0;
};

// Every pair of weapons 1..34 with at least one of `rows` in it (every pair when `rows` is empty).
std::vector<WeaponPair> weaponTablePairs(const std::vector<int>& rows);

// The fights of the table in rounds: round i plays fight i of every pair under every rule, so a table
// stopped early still has its fights spread over every pair. A pair's fight i has the seed
// seed + pair index x fights + i, its first weapon on Blue in even rounds and on Red in odd ones.
std::vector<FightJob> weaponTableJobs(const std::vector<WeaponPair>& pairs, const std::vector<int>& rules, int fights,
                                      uint64_t seed);

// How a row weapon fared against a column weapon under one rule.
struct PairTally {
  int wins = 0, losses = 0, draws = 0, failed = 0;
  int timeLimit = 0;            // fights that ran out of time (draws, or won on the last step)
  std::vector<uint64_t> steps;  // the length of each fight that ran
  int ran() const { return wins + losses + draws; }
  // Wins and half the draws over the fights that ran; -1 when none ran.
  double share() const;
};

struct WeaponSummary {
  int weapon = 0;
  int opponents = 0, fights = 0;
  double meanShare = -1;       // the mean of its shares against each opponent
  double medianSeconds = 0;    // over every fight it played
  double timeLimitShare = 0;   // of the fights it played, those that reached the time limit
  int worstOpponent = 0;       // the opponent it fared worst against, and its share there
  double worstShare = -1;
};

class WeaponTable {
 public:
  WeaponTable(std::vector<int> rules, std::vector<int> rows, int fightsPerPair, uint64_t seed);

  // One fight's outcome, counted for both weapons.
  void add(int rule, int blueWeapon, int redWeapon, const FightOutcome& outcome);

  const std::vector<int>& rules() const { return rules_; }
  const std::vector<int>& rows() const { return rows_; }  // the weapons whose rows are complete
  int fightsPerPair() const { return fightsPerPair_; }
  uint64_t seed() const { return seed_; }
  // The tally of `row` against `column`; empty when they never met.
  const PairTally& cell(int rule, int row, int column) const;
  WeaponSummary summary(int rule, int weapon) const;
  int failed() const;

 private:
  std::vector<int> rules_, rows_;
  int fightsPerPair_;
  uint64_t seed_;
  std::map<std::tuple<int, int, int>, PairTally> cells_;
};

// Every weapon 1..34 in number order.
std::vector<int> allTableWeapons();

// One line per rule, row weapon and opponent.
std::string weaponTableCsv(const WeaponTable& table);
// One line per rule and row weapon: its mean share, median fight and time-limit share.
std::string weaponSummaryCsv(const WeaponTable& table);
// The summaries as a text table, and which of the balance goals hold, per rule.
std::string weaponSummaryText(const WeaponTable& table);

// The heat map: one panel per rule, a row per row weapon, a column per weapon, each cell coloured by
// the row weapon's share with the number in it, and the summary at the row's end. Drawn with the
// game's own renderer, offscreen. False with *error set when it cannot be written.
bool drawWeaponTable(const WeaponTable& table, const std::string& path, std::string* error);
// A cell's colour: a losing share red, an even one pale, a winning one blue.
Color weaponShareColor(double share);

// How many whole rounds `played` fights make, of `perRound` fights each: an even number, so each weapon
// of a pair had Blue as often as Red, and at most `fights`.
int wholeRounds(size_t played, size_t perRound, int fights);

// Plays the table of the options (all weapons, or the --weapon-row ones against all) and writes it.
// Returns 0, 1 when a fight failed, 2 when the program cannot start fights, 4 when an output cannot
// be written.
int runWeaponTable(const Options& options);

}  // namespace qv

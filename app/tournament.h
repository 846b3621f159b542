// Computer against computer, headless, many fights at once: each fight is its own process of this
// binary (the engine and the game's generator are one per process), started with the match's levels
// and its own seed, and reporting how it ended as one JSON line.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/fight_watch.h"
#include "app/options.h"

namespace qv {

struct FightOutcome {
  bool ran = false;  // false: the process failed or printed no result
  int map = -1;      // the map it was fought on, when the tournament chose it
  int lifeBars = -1; // the rule it was fought under: 1 on, 0 off, -1 the game's default
  FightResult result;
  std::string failure;  // what went wrong when it did not run
};

struct MatchSummary {
  int blue = 0, red = 0;  // levels
  int lifeBars = -1;      // the rule: 1 on, 0 off, -1 the game's default
  int fights = 0, blueWins = 0, redWins = 0, byLife = 0, byKillZone = 0, timeLimit = 0, failed = 0;
  int winnerFell = 0;        // kill-zone endings where the winner fell off too
  double medianSeconds = 0;  // over the fights that ran, time-limit ones included
  double blueUpright = 0, redUpright = 0;  // share of fight time each torso stood within 45 degrees
  double longestBothDownSeconds = 0;       // the longest both fighters lay down together
};

MatchSummary summarizeMatch(const Options::Match& match, const std::vector<FightOutcome>& outcomes, double stepSeconds,
                            int lifeBars = -1);
std::string formatTournamentTable(const std::vector<MatchSummary>& rows);

// The map of one fight of a tournament over random maps: drawn from the fight's seed like the game
// draws it (never the random map itself, the cage only with life bars).
int mapForFight(uint64_t seed, bool lifeBars);

// Per arena family: fights, ends and lengths, for a tournament over random maps.
std::string formatFamilyTable(const std::vector<FightOutcome>& outcomes, double stepSeconds, double limitSeconds);

// One fight of a tournament: the levels, the rule, the seed and, when at least 0, the weapons that
// override the options' own.
struct FightJob {
  Options::Match match;
  int lifeBars = -1;  // -1 takes the options' rule
  uint64_t seed = 1;
  int weaponBlue = -1, weaponRed = -1;
};

// The command line of one fight, without the program name.
std::vector<std::string> fightArguments(const Options& options, const FightJob& job);

// Plays the jobs in order, options.jobs processes at a time (one per core when 0), each fight a process
// of this binary; the outcomes come back in the jobs' order, each with its map and rule. Past
// `stopStarting` no further fight starts: the outcomes are then those of the jobs begun, a first part
// of the list. Progress and failures go to stderr, prefixed with `label`. Nothing, with a message, when
// this program's own file cannot be found.
std::optional<std::vector<FightOutcome>> playFights(
    const Options& options, const std::vector<FightJob>& jobs, const std::string& label,
    std::chrono::steady_clock::time_point stopStarting = std::chrono::steady_clock::time_point::max());

// Reads a fight's output: its last line that is a result.
FightOutcome parseFightOutput(const std::string& output, int exitStatus);

// Plays every fight of every match and prints the table; returns 0, or 1 if any fight failed.
int runTournament(const Options& options);

}  // namespace qv

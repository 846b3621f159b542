// Settings shared by the benchmarks and the summary table.
#pragma once

namespace qv::bench {

// Steps into the fight before measuring: the fighters have met.
inline constexpr int kFightLeadSteps = 300;
// Steps measured per repetition of a step benchmark.
inline constexpr int kMeasuredSteps = 2000;
inline constexpr int kRepetitions = 5;
// A whole duel: three minutes of fight time.
inline constexpr int kDuelSteps = 9000;
// Campaign enemies kept in front of the player in the campaign's step benchmark.
inline constexpr int kCampaignEnemies = 6;

}  // namespace qv::bench

/*
 * Checks a tournament of duels at two levels. The fast tests hand-build outcomes, captured output
 * and options, then check the match summary and its printed table, the parsing of a fight's output
 * and the argument list a fight is started with. The last two run the real binary, first for a
 * single fight and then for small tournaments. Together they follow a fight's path: a job becomes
 * arguments, a process prints a JSON result line, that line becomes a FightOutcome, and the
 * outcomes are summed into a table row.
 */
#include "app/tournament.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "binary_support.h"

namespace qv {
namespace {

// Builds the outcome of a fight that ran to its end. An empty winner stands for a fight nobody
// won. The braces fill the result's first three fields in declaration order, so reordering those
// fields breaks this helper; the upright and fall figures keep their defaults until a test sets
// them.
FightOutcome fought(const char* winner, FightEnd end, uint64_t steps) {
  FightOutcome o;
  o.ran = true;
  o.result = {winner, end, steps};
  return o;
}

TEST(Tournament, MatchSummaryCountsEveryWayAFightEnds) {
  FightOutcome crashed;
  crashed.failure = "exit status 139";
  std::vector<FightOutcome> outcomes = {fought("blue", FightEnd::Life, 400),     fought("blue", FightEnd::KillZone, 100),
                                        fought("red", FightEnd::Life, 1000),     fought("", FightEnd::TimeLimit, 9000),
                                        crashed};
  // How the fighters kept their feet: Blue up 10000 of the 10500 steps, Red 500, and the ring-out won
  // by a fighter that fell off as well.
  outcomes[1].result.winnerFell = true;
  outcomes[0].result.blueUprightSteps = 400, outcomes[0].result.redUprightSteps = 100;
  outcomes[1].result.blueUprightSteps = 100, outcomes[1].result.redUprightSteps = 100;
  outcomes[2].result.blueUprightSteps = 500, outcomes[2].result.redUprightSteps = 300;
  outcomes[3].result.blueUprightSteps = 9000;
  outcomes[3].result.longestBothDownSteps = 150;
  outcomes[2].result.longestBothDownSteps = 40;
  // The last argument is the rule: 0 is life bars off, which the table row further down prints as
  // "off".
  MatchSummary s = summarizeMatch({7, 5}, outcomes, 0.02, 0);
  EXPECT_EQ(s.winnerFell, 1);
  EXPECT_DOUBLE_EQ(s.blueUpright, 10000.0 / 10500);
  EXPECT_DOUBLE_EQ(s.redUpright, 500.0 / 10500);
  // The longest single stretch counts, not the sum over fights: the larger of 150 and 40 steps,
  // times 0.02 seconds, is 3.
  EXPECT_DOUBLE_EQ(s.longestBothDownSeconds, 3);
  EXPECT_EQ(s.blue, 7);
  EXPECT_EQ(s.red, 5);
  EXPECT_EQ(s.fights, 5);
  EXPECT_EQ(s.blueWins, 2);
  EXPECT_EQ(s.redWins, 1);
  EXPECT_EQ(s.byLife, 2);
  EXPECT_EQ(s.byKillZone, 1);
  EXPECT_EQ(s.timeLimit, 1);
  EXPECT_EQ(s.failed, 1);
  // In order the lengths are 100, 400, 1000 and 9000 steps. With an even count the median is the
  // mean of the middle two, 700 steps or 14 seconds.
  EXPECT_DOUBLE_EQ(s.medianSeconds, (400 + 1000) / 2 * 0.02);  // the failed fight has no length

  // Drops the crashed fight and then the time-limit one. The odd count left, 100, 400 and 1000,
  // has a true middle value, and the empty list after it must give 0 rather than index into
  // nothing.
  outcomes.pop_back();
  outcomes.pop_back();
  EXPECT_DOUBLE_EQ(summarizeMatch({7, 5}, outcomes, 0.02).medianSeconds, 400 * 0.02);
  EXPECT_DOUBLE_EQ(summarizeMatch({7, 5}, {}, 0.02).medianSeconds, 0);

  std::string table = formatTournamentTable({s});
  EXPECT_NE(table.find("blue wins"), std::string::npos);
  EXPECT_NE(table.find("   7 v 5     off"), std::string::npos) << table;
  // The percentage is taken over ring-outs, not over all five fights: one fallen winner in one
  // kill-zone ending is 100%.
  EXPECT_NE(table.find("1 100%"), std::string::npos) << "the winner fell in the one ring-out: " << table;
}

TEST(Tournament, AFightsOutputIsReadFromItsLastResultLine) {
  struct Case {
    const char* name;
    std::string output;
    int status;
    bool ran;
    const char* failure;
  };
  const std::string result =
      R"({"seed":4,"blue":9,"red":1,"winner":"blue","end":"kill zone","fightSteps":812,"blueUpright":700,)"
      R"("redUpright":500,"bothDown":12,"winnerFell":true,"peakMemoryMB":30.5})";
  // The exit status outweighs the text: the crashed case holds a complete result line and still
  // counts as not run. A result whose ending or step count can't be read is refused as a whole.
  const Case cases[] = {
      {"result after log lines", "[error] something\n" + result + "\n", 0, true, ""},
      {"no newline at the end", result, 0, true, ""},
      {"crashed", result + "\nSegmentation fault\n", 139, false, "exit status 139: "},
      {"nothing printed", "", 0, false, "no fight result in its output: (no output)"},
      {"unknown ending", R"({"winner":"blue","end":"forfeit","fightSteps":3})", 0, false, "no fight result"},
      {"steps not a number", R"({"winner":"blue","end":"life","fightSteps":"many"})", 0, false, "no fight result"},
  };
  for (const Case& c : cases) {
    FightOutcome o = parseFightOutput(c.output, c.status);
    EXPECT_EQ(o.ran, c.ran) << c.name;
    // Matches the start of the message, so a case names as much of it as matters. For the cases
    // that ran, the expected text is empty and this check passes on anything.
    EXPECT_EQ(o.failure.rfind(c.failure, 0), 0u) << c.name << ": " << o.failure;
    if (c.ran) {
      EXPECT_EQ(o.result.winner, "blue");
      EXPECT_EQ(o.result.end, FightEnd::KillZone);
      EXPECT_EQ(o.result.fightSteps, 812u);
      EXPECT_EQ(o.result.blueUprightSteps, 700u);
      EXPECT_EQ(o.result.redUprightSteps, 500u);
      EXPECT_EQ(o.result.longestBothDownSteps, 12u);
      EXPECT_TRUE(o.result.winnerFell);
    }
  }
}

TEST(Tournament, FightsAreQuickStartedDuelsWithTheMatchsLevelsAndSeed) {
  Options o;
  o.timeLimit = 60;
  auto args = fightArguments(o, {{3, 8}, -1, 77});
  // Holds args by reference, so after args is assigned anew below, the same lambda reads the new
  // list. A flag standing last has no value and reads as missing instead of running past the end.
  auto valueOf = [&args](const std::string& flag) -> std::string {
    auto at = std::find(args.begin(), args.end(), flag);
    return at == args.end() || at + 1 == args.end() ? "<missing>" : *(at + 1);
  };
  EXPECT_EQ(valueOf("--start"), "duel");
  EXPECT_EQ(valueOf("--blue-ai"), "3");
  EXPECT_EQ(valueOf("--ai-level"), "8");
  EXPECT_EQ(valueOf("--seed"), "77");
  EXPECT_NE(std::find(args.begin(), args.end(), "--fight-result"), args.end());
  EXPECT_EQ(std::find(args.begin(), args.end(), "--weapon-blue"), args.end()) << "not given, not passed";
  o.quick.weaponBlue = 2;
  args = fightArguments(o, {{3, 8}, -1, 77});
  EXPECT_EQ(valueOf("--weapon-blue"), "2");
}

TEST(Tournament, OverRandomMapsEachFightGetsADrawnMapAndTheLifeBarsAsked) {
  Options o;
  o.quick.map = 21;
  for (int lifeBars : {0, 1}) {
    o.quick.lifeBars = lifeBars;
    bool cage = false;
    // The job's own rule is -1, so the life bars come from the options. Four hundred seeds are
    // enough draws for map 22 to turn up with life bars on, while one draw of it with them off
    // fails the test.
    for (uint64_t seed = 0; seed < 400; ++seed) {
      auto args = fightArguments(o, {{5, 5}, -1, seed});
      auto map = std::find(args.begin(), args.end(), "--map");
      ASSERT_NE(map, args.end());
      int n = std::stoi(*(map + 1));
      EXPECT_EQ(n, mapForFight(seed, lifeBars == 1)) << "the table groups fights by the map they were given";
      EXPECT_NE(n, 21);
      cage = cage || n == 22;
      auto bars = std::find(args.begin(), args.end(), "--life-bars");
      ASSERT_NE(bars, args.end());
      EXPECT_EQ(*(bars + 1), lifeBars ? "on" : "off");
    }
    EXPECT_EQ(cage, lifeBars == 1) << "the cage only with life bars";
  }
}

TEST(Tournament, TheBinaryPlaysFightsInParallelAndPrintsTheTable) {
  auto fight = test::runBinary("--headless --log-level error --start duel --ai-level 2 --blue-ai 2 --seed 3 "
                               "--fight-result --time-limit 2");
  ASSERT_EQ(fight.exitCode, 0) << fight.out;
  EXPECT_NE(fight.out.find(R"("blue":2,"red":2)"), std::string::npos) << fight.out;
  EXPECT_NE(fight.out.find(R"("fightSteps":)"), std::string::npos) << fight.out;

  // Two matches times two fights times two rules makes the 8 fights expected, and each match gets
  // a row per rule.
  auto played = test::runBinary("--tournament --match 2:1 --match 1:1 --fights 2 --jobs 3 --time-limit 2 --rule both");
  ASSERT_EQ(played.exitCode, 0) << played.out;
  EXPECT_NE(played.out.find("tournament: 8 fights over 3 processes at a time"), std::string::npos) << played.out;
  for (const char* row : {"   2 v 1     off       2", "   1 v 1     off       2", "   2 v 1      on       2",
                          "   1 v 1      on       2"})
    EXPECT_NE(played.out.find(row), std::string::npos) << row << " in " << played.out;
}

// The newcomer on the Blue stick plays its fights through the touches alone and shows as "nb"; its
// stick really moves the Blue fighter.
TEST(Tournament, TheNewcomerBotTakesTheBlueStick) {
  auto played = test::runBinary("--tournament --blue-bot newcomer --match 1:3 --fights 2 --jobs 2 --time-limit 3");
  ASSERT_EQ(played.exitCode, 0) << played.out;
  EXPECT_NE(played.out.find("  nb v 3"), std::string::npos) << played.out;

  // Tracing every 400 steps of a 400-step run keeps the output small while still showing where
  // Blue ended up.
  auto walked = test::runBinary("--headless --log-level error --start duel --ai-level 1 --blue-bot newcomer --seed 2 "
                                "--steps 400 --trace - --trace-every 400");
  ASSERT_EQ(walked.exitCode, 0) << walked.out;
  auto at = walked.out.find(R"("name":"Perso","active":true,"torso":{"x":)");
  ASSERT_NE(at, std::string::npos) << walked.out;
  // Skips past the matched key to the number itself; stof stops at the first character that can't
  // belong to a number.
  float x = std::stof(walked.out.substr(at + std::string(R"("name":"Perso","active":true,"torso":{"x":)").size()));
  EXPECT_GT(x, -3.0f) << "Blue starts at x -4 and walks toward Red";
}

}  // namespace
}  // namespace qv

// The command line of replays, soak runs and tournaments.
#include <gtest/gtest.h>

#include <functional>

#include "app/options.h"
#include "tests/support/parse_options.h"

namespace qv {
namespace {

// Takes the list by value so the move hands on a private copy; the const rows of the tables below
// stay whole for the failure messages that print them.
ParseResult parseArgs(std::vector<std::string> args) { return test::parseCommandLine(std::move(args)); }

TEST(MeasureOptions, GoodCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::function<void(const Options&)> check;
  };
  const Case cases[] = {
      {{}, [](const Options& o) {
         // Zero can mean that no hashing was asked for, because the test below has an explicit
         // --hash-every 0 refused.
         EXPECT_EQ(o.hashEvery, 0);
         EXPECT_FALSE(o.monkey());
         EXPECT_FALSE(o.tournament);
         EXPECT_FALSE(o.memorySettings);
       }},
      {{"--record", "r.txt", "--hash-every", "10", "--input", "s.txt", "--memory-settings"},
       [](const Options& o) {
         EXPECT_EQ(o.recordPath, "r.txt");
         EXPECT_EQ(o.hashEvery, 10);
         EXPECT_TRUE(o.memorySettings);
       }},
      {{"--replay", "r.txt", "--trace", "-", "--steps", "100"},
       [](const Options& o) { EXPECT_EQ(o.replayPath, "r.txt"); }},
      {{"--monkey", "2.5", "--start", "duel"}, [](const Options& o) {
         // Giving the length in seconds is enough to turn monkey() on; the first row shows it
         // false without such a flag.
         EXPECT_DOUBLE_EQ(o.monkeySeconds, 2.5);
         EXPECT_TRUE(o.monkey());
       }},
      {{"--monkey-steps", "20000", "--record", "m.txt"}, [](const Options& o) { EXPECT_EQ(o.monkeySteps, 20000); }},
      {{"--fight-result", "--time-limit", "30"}, [](const Options& o) {
         EXPECT_TRUE(o.fightResult);
         EXPECT_DOUBLE_EQ(o.timeLimit, 30);
       }},
      {{"--tournament", "--match", "9:1", "--match", "5:5", "--fights", "3", "--jobs", "2", "--seed", "40"},
       [](const Options& o) {
         EXPECT_TRUE(o.tournament);
         // An assert, since the lines below index two entries. Inside a lambda it returns from the
         // lambda alone, so the loop over the rows goes on.
         ASSERT_EQ(o.matches.size(), 2u);
         // 9:1 puts blue before the colon and red after it, and the matches keep their order on
         // the command line.
         EXPECT_EQ(o.matches[0].blue, 9);
         EXPECT_EQ(o.matches[0].red, 1);
         EXPECT_EQ(o.matches[1].blue, 5);
         EXPECT_EQ(o.fights, 3);
         EXPECT_EQ(o.jobs, 2);
       }},
  };
  for (const Case& c : cases) {
    ParseResult result = parseArgs(c.args);
    // The check dereferences the options, so a row that was refused has to end the test here, with
    // the parser's message as the reason.
    ASSERT_TRUE(result.options) << result.message;
    c.check(*result.options);
  }
}

TEST(MeasureOptions, BadOrClashingFlagsAreRefusedNamingThem) {
  struct Case {
    std::vector<std::string> args;
    // A piece of text the message must contain. It is more than a flag name where the reason
    // counts too, as in 'needs --start'; the plain '--monkey' is also found inside
    // '--monkey-steps', so that row accepts either name.
    const char* flag;
  };
  const Case cases[] = {
      {{"--hash-every", "0"}, "--hash-every"},
      {{"--monkey", "0"}, "--monkey"},
      {{"--monkey", "soon"}, "--monkey"},
      {{"--monkey-steps", "-3"}, "--monkey-steps"},
      {{"--match", "9-1"}, "--match"},
      {{"--match", "10:1"}, "--match"},
      {{"--fights", "0"}, "--fights"},
      {{"--time-limit", "-1"}, "--time-limit"},
      // A replay brings its own seed, choices, touches, stored settings, network state and hashes.
      {{"--replay", "r.txt", "--seed", "4"}, "--seed"},
      {{"--replay", "r.txt", "--settings", "s.db"}, "--settings"},
      {{"--replay", "r.txt", "--offline"}, "--offline"},
      {{"--replay", "r.txt", "--hash-every", "5"}, "--hash-every"},
      // A fight's choices do nothing without the fight.
      {{"--map", "5", "--ai-level", "3", "--weapon-blue", "7"}, "needs --start"},
      {{"--life-bars", "on"}, "--life-bars: needs --start"},
      // A screenshot needs its step, inside the run.
      {{"--screenshot", "x.png"}, "--screenshot: needs --screenshot-step"},
      {{"--steps", "20", "--screenshot", "x.png", "--screenshot-step", "50"}, "--screenshot-step: 50 comes after"},
      {{"--replay", "r.txt", "--input", "s.txt"}, "--input"},
      {{"--replay", "r.txt", "--start", "duel"}, "--start"},
      {{"--replay", "r.txt", "--record", "again.txt"}, "--record"},
      {{"--replay", "r.txt", "--monkey-steps", "10"}, "--monkey-steps"},
      {{"--monkey", "1", "--monkey-steps", "10"}, "--monkey"},
      {{"--monkey-steps", "10", "--input", "s.txt"}, "--input"},
      {{"--tournament", "--record", "r.txt"}, "--record"},
  };
  for (const Case& c : cases) {
    ParseResult result = parseArgs(c.args);
    // Expectations rather than asserts, so one bad row does not hide the others; the first and
    // last arguments are enough to tell the row.
    EXPECT_FALSE(result.options) << c.args.front() << " " << c.args.back();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.message.find(c.flag), std::string::npos) << result.message;
    EXPECT_EQ(result.message.find('\n'), std::string::npos) << result.message;
  }
}

}  // namespace
}  // namespace qv

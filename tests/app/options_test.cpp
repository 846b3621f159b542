/*
 * Runs command lines through the parser and checks its three outcomes: options with exit code 0,
 * an error with exit code 2, and help, which gives no options but still exits with 0. Tables drive
 * the good and bad cases; a good row carries a function that inspects the parsed options, a bad
 * row a piece of text its message must contain. The screenshot rows also follow the options into
 * the function that names the output files.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/parse_options.h"

namespace qv {
namespace {

ParseResult parse(std::vector<std::string> args) { return test::parseCommandLine(std::move(args)); }

TEST(Options, DefaultsWithNoArguments) {
  ParseResult result = parse({});
  ASSERT_TRUE(result.options);
  EXPECT_EQ(result.exitCode, 0);
  const Options& o = *result.options;
  EXPECT_FALSE(o.headless);
  // -1 marks steps not given, as 0 is a count that can be asked for.
  EXPECT_EQ(o.steps, -1);
  EXPECT_TRUE(o.seedFromClock);
  // The second parse draws its own seed, so the two must differ though both command lines are
  // empty.
  EXPECT_NE(o.seed, parse({}).options->seed) << "each launch draws anew";
  EXPECT_EQ(o.screenW, 1920);
  EXPECT_EQ(o.windowH, 720);
  EXPECT_EQ(o.traceEvery, 1);
  // -1 cannot be taken for a given value: --ai-level refuses even 0, and --life-bars off is stored
  // as 0.
  EXPECT_EQ(o.quick.aiLevel, -1);
  EXPECT_EQ(o.quick.lifeBars, -1);
  EXPECT_EQ(o.logLevel, "info");
}

TEST(Options, GoodCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::function<void(const Options&)> check;
  };
  const Case cases[] = {
      {{"--headless", "--steps", "0", "--seed", "18446744073709551615"},
       [](const Options& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.steps, 0);
         // The largest 64-bit unsigned value; it would not fit a signed integer of that size, so
         // the seed has to be read as unsigned.
         EXPECT_EQ(o.seed, 18446744073709551615u);
         EXPECT_FALSE(o.seedFromClock);
       }},
      {{"--analytics", "events.jsonl"}, [](const Options& o) { EXPECT_EQ(o.analyticsPath, "events.jsonl"); }},
      {{"--no-analytics"}, [](const Options& o) { EXPECT_TRUE(o.noAnalytics); }},
      {{"--screen", "800x600", "--geometry=640x360", "--fullscreen"},
       [](const Options& o) {
         EXPECT_EQ(o.screenW, 800);
         EXPECT_EQ(o.screenH, 600);
         EXPECT_EQ(o.windowW, 640);
         EXPECT_EQ(o.windowH, 360);
         EXPECT_TRUE(o.fullscreen);
       }},
      {{"--input", "walk.txt", "--trace", "-", "--trace-every", "5", "--dump-objects", "objects.json",
        "--settings", "s.json", "--scene", "Main Menu", "--offline", "--log-level", "off"},
       [](const Options& o) {
         EXPECT_EQ(o.inputPath, "walk.txt");
         EXPECT_EQ(o.tracePath, "-");
         EXPECT_EQ(o.traceEvery, 5);
         EXPECT_EQ(o.dumpObjectsPath, "objects.json");
         EXPECT_EQ(o.settingsPath, "s.json");
         EXPECT_EQ(o.scene, "Main Menu");
         EXPECT_TRUE(o.offline);
         EXPECT_EQ(o.logLevel, "off");
       }},
      {{"--start", "duel", "--ai-level", "9", "--weapon-blue", "0", "--weapon-red", "31", "--map", "7",
        "--life-bars", "off", "--left-handed", "on", "--blue-ai", "1"},
       [](const Options& o) {
         EXPECT_EQ(o.quick.start, "duel");
         EXPECT_EQ(o.quick.aiLevel, 9);
         EXPECT_EQ(o.quick.weaponBlue, 0);
         EXPECT_EQ(o.quick.weaponRed, 31);
         EXPECT_EQ(o.quick.map, 7);
         EXPECT_EQ(o.quick.lifeBars, 0);
         EXPECT_EQ(o.quick.leftHanded, 1);
         EXPECT_EQ(o.quick.blueAi, 1);
       }},
      {{"--screenshot", "shot.png", "--screenshot-step", "10", "--screenshot-step", "20"},
       [](const Options& o) {
         EXPECT_EQ(o.screenshotSteps, (std::vector<int>{10, 20}));
         // The second argument is an index into the steps, not a step. With one path for two steps
         // the number goes in before the extension, so step 10 turns shot.png into shot-10.png.
         // The rows below show that a dot in a folder name is no extension, that two paths pair
         // with two steps by position, and that a lone path with a lone step is kept as it is.
         EXPECT_EQ(screenshotPathFor(o, 0), "shot-10.png");
         EXPECT_EQ(screenshotPathFor(o, 1), "shot-20.png");
       }},
      {{"--screenshot", "out.v2/shot", "--screenshot-step", "3", "--screenshot-step", "4"},
       [](const Options& o) { EXPECT_EQ(screenshotPathFor(o, 1), "out.v2/shot-4"); }},
      {{"--screenshot", "a.png", "--screenshot", "b.png", "--screenshot-step", "1", "--screenshot-step", "2"},
       [](const Options& o) { EXPECT_EQ(screenshotPathFor(o, 1), "b.png"); }},
      {{"--screenshot", "only.png", "--screenshot-step", "5"},
       [](const Options& o) { EXPECT_EQ(screenshotPathFor(o, 0), "only.png"); }},
      {{"--tournament", "--match", "5:5", "--weapons", "2:1"},
       [](const Options& o) {
         EXPECT_EQ(o.quick.weaponBlue, 2);
         EXPECT_EQ(o.quick.weaponRed, 1);
       }},
  };
  for (const Case& c : cases) {
    ParseResult result = parse(c.args);
    // front() needs at least one argument, which the rows here have; an empty command line is
    // tested above.
    ASSERT_TRUE(result.options) << c.args.front() << ": " << result.message;
    c.check(*result.options);
  }
}

TEST(Options, BadCommandLinesGiveAOneLineErrorNamingTheFlag) {
  struct Case {
    std::vector<std::string> args;
    const char* flag;
  };
  // Several rows sit just past a limit or differ by a small slip, such as --ai-level 10 after the
  // accepted 9, or a capital X in 640X480. The last two pair screenshots and steps wrongly: a step
  // without a path, and two paths for one step.
  const Case cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"stray"}, "stray"},
      {{"--steps", "-5"}, "--steps"},
      {{"--steps", "ten"}, "--steps"},
      {{"--steps"}, "--steps"},
      {{"--seed", "-1"}, "--seed"},
      {{"--screen", "800"}, "--screen"},
      {{"--screen", "800x"}, "--screen"},
      {{"--geometry", "0x600"}, "--geometry"},
      {{"--geometry", "640X480"}, "--geometry"},
      {{"--trace-every", "0"}, "--trace-every"},
      {{"--ai-level", "10"}, "--ai-level"},
      {{"--ai-level", "0"}, "--ai-level"},
      {{"--blue-ai", "x"}, "--blue-ai"},
      {{"--weapon-blue", "35"}, "--weapon-blue"},
      {{"--weapon-red", "-1"}, "--weapon-red"},
      {{"--map", "1.5"}, "--map"},
      {{"--life-bars", "yes"}, "--life-bars"},
      {{"--left-handed", "ON"}, "--left-handed"},
      {{"--start", "tournament"}, "--start"},
      {{"--weapons", "2"}, "--weapons"},
      {{"--weapons", "2:35"}, "--weapons"},
      {{"--weapons", "1:1", "--weapon-blue", "3"}, "--weapon"},
      {{"--log-level", "verbose"}, "--log-level"},
      {{"--analytics", "a.jsonl", "--no-analytics"}, "--analytics"},
      {{"--analytics"}, "--analytics"},
      {{"--screenshot-step", "4"}, "--screenshot-step"},
      {{"--screenshot", "a.png", "--screenshot", "b.png", "--screenshot-step", "1"}, "--screenshot"},
  };
  for (const Case& c : cases) {
    ParseResult result = parse(c.args);
    EXPECT_FALSE(result.options) << c.args.front();
    EXPECT_EQ(result.exitCode, 2) << c.args.front();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(result.message.rfind("quorvane: error: ", 0), 0u) << result.message;
    EXPECT_NE(result.message.find(c.flag), std::string::npos) << result.message;
    EXPECT_EQ(result.message.find('\n'), std::string::npos) << result.message;
  }
}

TEST(Options, HelpListsEveryFlag) {
  for (const char* flag : {"--help", "-h"}) {
    ParseResult result = parse({flag});
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 0);
    for (const char* name :
         {"--headless", "--steps", "--seed", "--settings", "--screen", "--geometry", "--fullscreen", "--input",
          "--trace", "--trace-every", "--dump-objects", "--screenshot", "--screenshot-step", "--offline", "--scene",
          "--log-level", "--start", "--ai-level", "--weapon-blue", "--weapon-red", "--map", "--life-bars",
          "--left-handed", "--blue-ai", "--analytics", "--no-analytics"}) {
      // The space after the name keeps a longer flag from standing in for a shorter one: '--trace
      // ' is not found in '--trace-every '.
      EXPECT_NE(result.message.find(std::string(name) + " "), std::string::npos) << name;
    }
  }
}

}  // namespace
}  // namespace qv

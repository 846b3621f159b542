// Runs the game binary headless, the way tests, benchmarks and players' scripts do.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include <nlohmann/json.hpp>

#include "binary_support.h"

namespace {

using qv::test::slurp;
using Result = qv::test::BinaryResult;
using TempDir = qv::test::ScratchDir;

Result run(const std::string& args) { return qv::test::runBinary(args); }

// The traces are compared byte for byte, so a difference in a single step or in number formatting
// fails the test.
TEST(Host, SameSeedAndScriptGiveTheSameTraceTwice) {
  TempDir dir;
  std::string script = dir.file("drag.txt",
                                "# drag the chain's end to the left and let go\n"
                                "10 down 0 1100 300\n"
                                "20 move 0 700 400\n"
                                "60 up 0 700 400\n");
  std::string common = "--headless --steps 120 --seed 7 --log-level error --settings " + dir.file("s.db") +
                       " --scene demo --input " + script + " --trace ";
  Result first = run(common + dir.file("a.jsonl"));
  Result second = run(common + dir.file("b.jsonl"));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  ASSERT_EQ(second.exitCode, 0) << second.out;
  std::string a = slurp(dir.file("a.jsonl"));
  // One line per step. Counting them first keeps two empty or shortened traces from passing as
  // equal.
  EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 120);
  EXPECT_NE(a.find("\"step\":120"), std::string::npos);
  EXPECT_EQ(a, slurp(dir.file("b.jsonl")));
}

TEST(Host, AMalformedScriptStopsTheRunBeforeItStartsWithItsLine) {
  TempDir dir;
  std::string script = dir.file("bad.txt", "0 down 0 10 10\n5 wiggle 0 10 10\n");
  Result r = run("--headless --steps 10 --settings " + dir.file("s.db") + " --input " + script);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find("bad.txt:2:"), std::string::npos) << r.out;
}

TEST(Host, TouchesFromTheScriptDriveTheScene) {
  TempDir dir;
  std::string still = dir.file("still.jsonl"), dragged = dir.file("dragged.jsonl");
  // Tracing every 100th of 100 steps leaves just the state at the end to compare.
  std::string common = "--headless --scene demo --steps 100 --trace-every 100 --log-level error --settings " + dir.file("s.db");
  ASSERT_EQ(run(common + " --trace " + still).exitCode, 0);
  // The touch is not lifted, so the drag is still in force when the trace is taken.
  std::string script = dir.file("drag.txt", "10 down 0 1100 300\n20 move 0 500 400\n");
  ASSERT_EQ(run(common + " --input " + script + " --trace " + dragged).exitCode, 0);
  EXPECT_NE(slurp(still), slurp(dragged));
}

// A hold presses a stick's middle and drags to the point, so even a floating stick (which comes to
// rest under a new finger) is deflected toward it.
TEST(Host, AHoldOnAStickDeflectsItTowardThePoint) {
  TempDir dir;
  std::string trace = dir.file("hold.jsonl");
  std::string script = dir.file("hold.txt", "200 hold \"Left Joystick\" 1 0.8 0.3\n");
  Result r = run("--headless --start two-players --steps 240 --trace-every 240 --log-level error --settings " +
                 dir.file("s.db") + " --input " + script + " --trace " + trace);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // Cut at the first line end because the parser takes a single JSON value and throws on a second
  // one after it.
  auto line = nlohmann::json::parse(slurp(trace).substr(0, slurp(trace).find('\n')));
  auto stick = line["joysticks"][0];
  EXPECT_EQ(stick["name"], "Left Joystick");
  EXPECT_TRUE(stick["IsTouching"]);
  EXPECT_NEAR(stick["inputVector"]["x"].get<double>(), 0.234, 0.01);
  EXPECT_NEAR(stick["inputVector"]["y"].get<double>(), 0.088, 0.01);
}

TEST(Host, ScreenshotIsWrittenHeadless) {
  TempDir dir;
  std::string png = dir.file("shot.png");
  Result r = run("--headless --steps 20 --screen 320x200 --log-level error --settings " + dir.file("s.db") +
                 " --screenshot " + png + " --screenshot-step 10");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::ifstream in(png, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // A PNG file begins with a byte that is not text, followed by these three letters. If the file
  // is missing, `magic` stays zero and the comparison fails.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(Host, ObjectDumpListsEveryObjectWithItsPose) {
  TempDir dir;
  std::string dump = dir.file("objects.jsonl");
  Result r = run("--headless --scene demo --steps 5 --log-level error --settings " + dir.file("s.db") + " --dump-objects " + dump);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::string text = slurp(dump);
  // These are plain text searches, so they also rely on the dump having no spaces after its
  // colons.
  EXPECT_NE(text.find("\"name\":\"Ground\""), std::string::npos);
  EXPECT_NE(text.find("\"tag\":\"sol\""), std::string::npos);
  EXPECT_NE(text.find("\"position\":["), std::string::npos);
  EXPECT_NE(text.find("\"screenRect\":["), std::string::npos);  // the ground's collider, through the camera
}

TEST(Host, ObjectDumpGivesTheTextOfEveryInterfaceAndWorldLabel) {
  TempDir dir;
  std::string dump = dir.file("objects.jsonl");
  Result r = run("--headless --start duel --steps 150 --log-level error --settings " + dir.file("s.db") +
                 " --dump-objects " + dump);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::ifstream in(dump);
  std::map<std::string, std::string> texts;  // by path
  bool worldLabel = false;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    // Leaves only labelled objects in `texts`, which is what makes the count for the camera at the
    // end meaningful.
    if (!j.contains("text")) continue;
    texts[j["path"]] = j["text"];
    worldLabel |= j["path"].get<std::string>().find("EndMessage/Text") != std::string::npos;
  }
  // Finds a label by the end of its path, so the test does not depend on the objects above it. The
  // size is compared first, since the subtraction would wrap round for a path shorter than `tail`.
  // "(none)" differs from the expected texts and shows up clearly in a failure.
  auto textAt = [&](const std::string& tail) {
    for (auto& [path, text] : texts)
      if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0) return text;
    return std::string("(none)");
  };
  EXPECT_EQ(textAt("StartCanvas/ScoreGauche"), "0");
  EXPECT_EQ(textAt("Paused/Title"), "PAUSED");
  EXPECT_NE(textAt("StartCanvas/AbilityHint").find("Esc: pause"), std::string::npos);
  EXPECT_TRUE(worldLabel) << "the end message is a label in the world";
  EXPECT_EQ(texts.count("Main Camera"), 0u) << "objects without a label have no text";
}

// Scripts and monkeys play by themselves: without a --settings of their own they never touch the
// player's stored values, and they open no web page (the privacy prompt's "visit" would).
TEST(Host, AutomaticRunsLeaveThePlayersSettingsAloneAndOpenNoPage) {
  TempDir dir;
  // Moves the default settings folder into the scratch folder, so the test does not touch the
  // settings of whoever runs it.
  std::string home = "XDG_DATA_HOME=" + dir.path.string();
  std::string store = (dir.path / "Quorvane" / "Quorvane" / "settings.db").string();
  // SQLite can keep committed changes in the "-wal" file beside the database, so a look at the
  // main file alone could miss a write. `slurp` gives an empty string if either file is absent.
  auto stored = [&] { return slurp(store) + slurp(store + "-wal"); };
  // A run without script or monkey counts as a player's and creates the store that the later runs
  // must leave unchanged.
  ASSERT_EQ(qv::test::runBinary("--headless --steps 120 --log-level error", home).exitCode, 0) << "a player's run";
  const std::string before = stored();
  // With a wrong path both readings would be empty and equal, and the comparison below would pass
  // for nothing.
  ASSERT_FALSE(before.empty());

  std::string visit = dir.file("visit.txt", "150 tap visit\n");
  // Logs at info level because the line about the page that was not opened is looked for in the
  // output.
  Result scripted = qv::test::runBinary("--headless --steps 200 --log-level info --input " + visit, home);
  EXPECT_EQ(scripted.exitCode, 0) << scripted.out;
  EXPECT_NE(scripted.out.find("not opening https://"), std::string::npos) << scripted.out;
  Result monkey = qv::test::runBinary("--headless --log-level error --seed 4 --monkey-steps 3000", home);
  EXPECT_EQ(monkey.exitCode, 0) << monkey.out;
  // Checked after both runs, so a change made by either the script or the monkey is caught.
  EXPECT_EQ(stored(), before) << "an automatic run changed the player's settings";

  // With a file of its own, a script writes there: the privacy prompt is answered.
  std::string own = dir.file("own.db");
  // The same script now has to leave a trace in the settings. This shows that the tap does answer
  // the prompt, so the unchanged store above is not due to a tap that missed.
  ASSERT_EQ(run("--headless --steps 200 --log-level error --input " + visit + " --settings " + own).exitCode, 0);
  EXPECT_NE((slurp(own) + slurp(own + "-wal")).find("ppAccept"), std::string::npos);
}

// Every output that cannot be written is an error that names it, with one exit code for the fault.
TEST(Host, AnOutputThatCannotBeWrittenIsAnErrorWithItsPath) {
  TempDir dir;
  // This folder is not created, so opening a file in it fails. "/dev/full" covers the other fault:
  // it opens normally, but writes to it fail for lack of space, which shows up only when the data
  // is written out.
  std::string missing = (dir.path / "no-such-folder").string();
  struct Case {
    std::string args;
    std::string message;
  };
  // The monkey case has a good path, but its run ends at step 20, before the picture is due at
  // step 50; that too must end as an error and not as a quiet success.
  const Case cases[] = {
      {"--steps 20 --screenshot " + missing + "/x.png --screenshot-step 10", "--screenshot: " + missing + "/x.png: cannot be written"},
      {"--steps 20 --screenshot /dev/full --screenshot-step 10", "--screenshot: /dev/full: cannot be written"},
      {"--monkey-steps 20 --screenshot " + dir.file("late.png") + " --screenshot-step 50", "--screenshot: " + dir.file("late.png") + " was not written: the run ended at step 20"},
      {"--steps 5 --dump-objects /dev/full", "--dump-objects: /dev/full: cannot be written"},
      {"--steps 5 --dump-objects " + missing + "/d.jsonl", "--dump-objects: " + missing + "/d.jsonl: cannot be written"},
      {"--steps 5 --trace /dev/full", "--trace: /dev/full: cannot be written"},
      {"--steps 5 --trace " + missing + "/t.jsonl", "--trace: " + missing + "/t.jsonl"},
      {"--steps 5 --record " + missing + "/r.replay", "--record: " + missing + "/r.replay: cannot be written"},
      {"--gallery menu --screenshot " + missing + "/m.png", "--gallery: " + missing + "/m.png: cannot be written"},
      {"--gallery arenas --screenshot " + missing + "/a.png", "--gallery: " + missing + "/a.png: cannot be written"},
  };
  for (const Case& c : cases) {
    // Settings are kept in memory, so the output named in the case is the one that can fail. The
    // warning level is what the check for "[info]" below tests.
    Result r = run("--headless --log-level warning --memory-settings " + c.args);
    // EXPECT lets the remaining cases run after a failure, and the arguments in the message tell
    // which case it was.
    EXPECT_EQ(r.exitCode, 4) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find("quorvane: error: " + c.message), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_EQ(r.out.find("[info]"), std::string::npos) << c.args << "\n" << r.out;
  }
}

// Scripts are read up to a size, so an endless input ends in a clear error rather than all the memory;
// a bad line is echoed cut short, with its unprintable bytes escaped.
TEST(Host, InputFilesHaveASizeLimitAndBadLinesAreEchoedCutAndEscaped) {
  TempDir dir;
  // "/dev/zero" has no end, so the run can finish only if reading stops at the size limit.
  Result endless = run("--headless --steps 5 --input /dev/zero");
  EXPECT_EQ(endless.exitCode, 2);
  EXPECT_NE(endless.out.find("/dev/zero: the input script is larger than 16 MB"), std::string::npos) << endless.out;
  Result replay = run("--headless --replay /dev/zero");
  EXPECT_EQ(replay.exitCode, 2);
  EXPECT_NE(replay.out.find("/dev/zero: the recording is larger than 64 MB"), std::string::npos) << replay.out;

  // The line holds a raw escape byte and 100000 letters, so one input tests both the escaping and
  // the cutting.
  std::string bad = dir.file("bad.txt", "0 \x1b[31m" + std::string(100000, 'x') + "\n");
  Result echoed = run("--headless --steps 5 --input " + bad);
  EXPECT_EQ(echoed.exitCode, 2);
  // The doubled backslash looks for the four visible characters \x1b, the escaped form, and not
  // for the byte itself.
  EXPECT_NE(echoed.out.find("bad.txt:1: unknown action '\\x1b[31mxxx"), std::string::npos) << echoed.out.substr(0, 300);
  // The bound is on the whole output, so the long line cannot slip through in another message
  // either.
  EXPECT_LT(echoed.out.size(), 400u);
  // A raw escape byte in the output would let the script's text change the colours of the terminal
  // it is shown on.
  EXPECT_EQ(echoed.out.find('\x1b'), std::string::npos);
}

}  // namespace

/*
 * Checks recordings at two levels. The upper tests turn a replay into text and back in memory,
 * refuse damaged text with a message that says what is wrong, and try the rule for where a
 * playback ends. The lower ones run the game's binary in a scratch folder: a run records itself, a
 * second run plays the recording, and the tests compare exit codes, output and the per-step hashes
 * in the trace files. The recording carries its own start, inputs and hashes, so the playing run
 * is given little more than the file.
 */
#include "app/replay.h"
#include "app/replay_run.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "binary_support.h"
#include "engine/platform/events.h"

namespace qv {
namespace {

// A replay with awkward values, shared by the round trip and the damaged files. The tests below
// rely on its exact numbers and line count, so a change here means changing their expected
// messages too.
Replay sample() {
  Replay r;
  r.start.seed = 18446744073709551615ull;
  r.start.screenW = 1280;
  r.start.screenH = 720;
  r.start.scene = "Main Menu";
  r.start.quick.start = "two-player-survival";
  r.start.quick.aiLevel = 9;
  r.start.quick.blueAi = 3;
  r.start.quick.lifeBars = 0;
  r.start.quick.level = 5;
  r.start.hashEvery = 10;
  r.start.network = true;
  // Keys and texts with spaces, percent signs, bytes of every kind and nothing at all come back whole.
  r.start.settings = {{"HighScore", 12.375f}, {"Items 3 %", 1}, {"name", std::string("Ash \n\x01%41\xff")}, {"", std::string()}};
  // Frame and step inputs are mixed, and one frame has two, so their order has to survive as well.
  // The floats need their full precision in the text, since the replays are compared for equality.
  r.inputs = {
      {InputMoment::BeforeFrame, 3, {InputKind::Down, 0, 0.1f, 1e-7f}},
      {InputMoment::BeforeStep, 5, {InputKind::Move, 10, 1919.999f, -40.33333f}},
      {InputMoment::BeforeFrame, 9, {InputKind::Cancel, 0, 0, 0}},
      {InputMoment::BeforeFrame, 9, {InputKind::Resize, 0, 800, 600}},
      {InputMoment::BeforeStep, 20, {InputKind::Up, 10, 3.4028235e38f, 0}},
  };
  r.hashes = {{10, "0123456789abcdef"}, {20, "fedcba9876543210"}};
  r.frames = 40;
  r.steps = 33;
  return r;
}

TEST(ReplayFile, ComesBackExactlyAsWritten) {
  Replay r = sample();
  auto parsed = parseReplay(formatReplay(r), "r.txt");
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed)) << std::get<ReplayError>(parsed).message;
  EXPECT_EQ(std::get<Replay>(parsed), r);

  // A recording from before levels were kept loads with the default level.
  std::string text = formatReplay(r);
  // 'level 5' and its newline are 8 characters. The search cannot stop inside the ai-level line,
  // because that one holds 9; equal values could make it erase the wrong text.
  text.erase(text.find("level 5\n"), 8);
  auto older = parseReplay(text, "old.txt");
  ASSERT_TRUE(std::holds_alternative<Replay>(older)) << std::get<ReplayError>(older).message;
  EXPECT_EQ(std::get<Replay>(older).start.quick.level, -1);

  Replay empty;
  auto parsedEmpty = parseReplay(formatReplay(empty), "e.txt");
  ASSERT_TRUE(std::holds_alternative<Replay>(parsedEmpty));
  EXPECT_EQ(std::get<Replay>(parsedEmpty), empty);
}

// Keys and pads are kept with the touches: a desktop run replays too.
TEST(ReplayFile, KeysAndPadsComeBackExactlyAsWritten) {
  Replay r;
  r.inputs = {
      {InputMoment::BeforeFrame, 1, {InputKind::KeyDown, 0, 0, 0, static_cast<int>(Key::Left)}},
      {InputMoment::BeforeFrame, 2, {InputKind::KeyDown, 0, 0, 0, static_cast<int>(Key::Character), 'd'}},
      {InputMoment::BeforeFrame, 3, {InputKind::KeyUp, 0, 0, 0, static_cast<int>(Key::Back)}},
      {InputMoment::BeforeFrame, 4, {InputKind::PadAdded, 2}},
      {InputMoment::BeforeFrame, 5, {InputKind::PadStick, 2, -0.25f, 1}},
      {InputMoment::BeforeFrame, 6, {InputKind::PadDown, 2, 0, 0, static_cast<int>(PadButton::Start)}},
      {InputMoment::BeforeFrame, 7, {InputKind::PadUp, 2, 0, 0, static_cast<int>(PadButton::South)}},
      {InputMoment::BeforeFrame, 8, {InputKind::PadRemoved, 2}},
  };
  r.frames = 9;
  // The text is checked as well as the round trip, because a writer and reader that changed
  // together would still agree with each other but not with files kept from before.
  std::string text = formatReplay(r);
  EXPECT_NE(text.find("f 2 key down char:d\n"), std::string::npos) << text;
  EXPECT_NE(text.find("f 5 pad 2 stick -0.25 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("f 6 pad 2 press start\n"), std::string::npos) << text;
  auto parsed = parseReplay(text, "k.txt");
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed)) << std::get<ReplayError>(parsed).message;
  EXPECT_EQ(std::get<Replay>(parsed), r);

  // Each bad line takes the place of the first input, so the number of events still matches the
  // end line and the refusal comes from the line itself.
  const std::pair<const char*, const char*> bad[] = {
      {"f 1 key down tab", "key: unknown key 'tab'"},
      {"f 1 key sideways left", "key: expected down|up NAME"},
      {"f 1 pad 5 added", "pad: expected a pad number 1..4"},
      {"f 1 pad 1 stick 2 0", "pad stick: expected X Y, each -1..1"},
      {"f 1 pad 1 press x", "pad: unknown button 'x'"},
      {"f 1 pad 1 wiggle", "pad: expected N added|removed"},
  };
  for (const auto& [line, message] : bad) {
    std::string edited = text;
    edited.replace(edited.find("f 1 key down left"), std::string("f 1 key down left").size(), line);
    auto refused = parseReplay(edited, "k.txt");
    ASSERT_TRUE(std::holds_alternative<ReplayError>(refused)) << line;
    EXPECT_NE(std::get<ReplayError>(refused).message.find(message), std::string::npos)
        << line << ": " << std::get<ReplayError>(refused).message;
  }
}

// Changes the first match alone. A missing match is reported as a failure and the text comes back
// unchanged; an assert could not be used, as it needs a function that returns nothing.
std::string replaceLine(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ReplayFile, BadFilesAreRefusedWithWhatIsWrong) {
  const std::string good = formatReplay(sample());
  const std::string lastLine = "end 40 33 5 2\n";
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", "r.txt: empty file"},
      {"not a replay", "0 down 0 1 1\n", "r.txt: not a replay"},
      {"another version", replaceLine(good, "quorvane-replay 2", "quorvane-replay 1"), "another version of the game (replay format 1"},
      {"cut before its events", good.substr(0, good.find("events")), "truncated: it stops after line 19 before its events"},
      {"cut in the middle", good.substr(0, good.find("s 20")), "truncated: it stops after line"},
      {"cut end line", replaceLine(good, lastLine, "end 40 33\n"), "r.txt:28: expected 'end FRAMES STEPS EVENTS HASHES'"},
      {"lost a touch", replaceLine(good, "f 9 cancel\n", ""), "truncated or edited: the end line counts 5 touches"},
      {"something after the end", good + "h 40 0123456789abcdef\n", "nothing may follow the 'end' line"},
      {"missing field", replaceLine(good, "seed 18446744073709551615\n", ""), "'seed' is missing before 'events'"},
      {"field twice", replaceLine(good, "map -1\n", "map -1\nmap 2\n"), "'map' is given twice"},
      {"unknown field", replaceLine(good, "map -1\n", "mop -1\n"), "unknown field 'mop'"},
      {"level out of range", replaceLine(good, "ai-level 9", "ai-level 10"), "ai-level: expected a whole number -1..9"},
      {"bad mode", replaceLine(good, "start two-player-survival", "start chess"), "start: expected duel, two-players, survival, two-player-survival, campaign, coop, kills, online or '-', got 'chess'"},
      {"no network state", replaceLine(good, "network 1\n", ""), "'network' is missing before 'events'"},
      {"bad escape", replaceLine(good, "setting int Items%203%20%25 1", "setting int Items%2 1"), "setting: a bad %XX escape"},
      {"setting twice", replaceLine(good, "setting int Items%203%20%25 1", "setting int HighScore 1"), "setting 'HighScore' is given twice"},
      {"setting of no type", replaceLine(good, "setting int Items%203%20%25 1", "setting bool Items 1"), "setting: expected int, float or string, got 'bool'"},
      {"bad number", replaceLine(good, "f 3 down 0 0.1", "f 3 down 0 zero"), "r.txt:21: down: expected FINGER (0..63) X Y"},
      {"binary record", replaceLine(good, "f 9 cancel", std::string("\x1b[2J") + std::string(500, 'z')), "unknown record '\\x1b[2J"},
      {"not finite", replaceLine(good, "f 3 down 0 0.1", "f 3 down 0 inf"), "down: expected FINGER"},
      {"back in time", replaceLine(good, "s 20 up", "s 4 up"), "goes back in time (4 after 5)"},
      {"unknown touch", replaceLine(good, "f 9 cancel", "f 9 pinch"), "unknown touch 'pinch'"},
      {"short hash", replaceLine(good, "0123456789abcdef", "0123"), "expected 'h STEP HASH' with 16 hex digits"},
      {"unknown record", replaceLine(good, "f 9 cancel", "x 9 cancel"), "unknown record 'x'"},
  };
  for (const Case& c : cases) {
    auto parsed = parseReplay(c.text, "r.txt");
    ASSERT_TRUE(std::holds_alternative<ReplayError>(parsed)) << c.name;
    EXPECT_NE(std::get<ReplayError>(parsed).message.find(c.message), std::string::npos)
        << c.name << ": " << std::get<ReplayError>(parsed).message;
  }
}

// A playback of the whole recording stops where the recording did: after its last step in its last
// frame, or at once past its last step; a recording may end with frames that ran no step (a paused
// game), and its playback runs them too.
TEST(Playback, StopsAfterTheLastStepOfTheLastFrame) {
  Replay r;
  r.steps = 100;
  r.frames = 500;  // the game stayed paused after step 100
  Playback playback(r);
  struct Case {
    uint64_t frame, steps;
    bool stops;
  };
  // Frames count from 0, so 499 is the last of 500. Step 100 is reached by frame 80 but the paused
  // frames still have to run; step 101 is past the recording, so the playback stops even at frame
  // 200.
  const Case cases[] = {{80, 99, false}, {80, 100, false}, {498, 100, false}, {499, 100, true}, {200, 101, true}};
  for (const Case& c : cases) EXPECT_EQ(playback.stopsAfter(c.frame, c.steps), c.stops) << c.frame << " " << c.steps;
}

// ---------------------------------------------------------------------------------------------
// Recording and playing back whole runs of the game.

using test::runBinary;
using test::ScratchDir;
using test::slurp;

// The hash of every traced step, in order.
std::vector<std::pair<int, std::string>> hashesOf(const std::string& tracePath) {
  std::vector<std::pair<int, std::string>> out;
  std::istringstream lines(slurp(tracePath));
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json j = nlohmann::json::parse(line);
    // Trace lines without a hash are passed over, so the result depends on --hash-every and not on
    // the other lines in the trace.
    if (j.contains("hash")) out.emplace_back(j["step"].get<int>(), j["hash"].get<std::string>());
  }
  return out;
}

// A fight against the computer with the blue stick pushed about.
constexpr const char* kFightScript =
    "250 hold \"Left Joystick\" 0 1 0.5\n"
    "320 hold \"Left Joystick\" 0 -1 1\n"
    "400 release 0\n"
    "420 down 1 1500 300\n"
    "440 move 1 1300 500\n"
    "470 up 1 1300 500\n";

// The runs of one test share a scratch folder. Exit codes used below: 0 for a run that went
// through, 2 for a recording refused before play, 3 for a playback that differs from its
// recording, 4 for a recording that cannot be written.
class Replays : public ::testing::Test {
 protected:
  // Builds a command line that is the same apart from script, extra flags and length, so two runs
  // can be compared step by step. Hashes are asked for at every step, while --trace-every is far
  // beyond the 600 steps to keep other trace lines rare.
  std::string fight(const std::string& script, const std::string& extra, int steps = 600) {
    return "--headless --memory-settings --log-level error --start duel --ai-level 9 --seed 11 --steps " +
           std::to_string(steps) + " --hash-every 1 --trace-every 100000 --input " + dir.file(script) + " " + extra;
  }
  // file(name) gives a path in the folder; with a second argument the file is also given that
  // content.
  ScratchDir dir;
};

TEST_F(Replays, PlaybackHashesEqualTheRecordingsAtEveryStep) {
  dir.file("fight.txt", kFightScript);
  auto recorded = runBinary(fight("fight.txt", "--record " + dir.file("fight.replay") + " --trace " + dir.file("a.jsonl")));
  ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
  auto again = runBinary(fight("fight.txt", "--trace " + dir.file("b.jsonl")));
  ASSERT_EQ(again.exitCode, 0) << again.out;
  // The playback gets neither seed, script nor --hash-every: they come from the recording, and
  // giving one of them beside --replay is refused.
  auto played = runBinary("--headless --log-level error --replay " + dir.file("fight.replay") +
                          " --trace-every 100000 --trace " + dir.file("c.jsonl"));
  ASSERT_EQ(played.exitCode, 0) << played.out;

  auto a = hashesOf(dir.file("a.jsonl"));
  // One hash for each of the 600 steps, from 1 to 600; without this, two empty lists would compare
  // as equal below.
  ASSERT_EQ(a.size(), 600u);
  EXPECT_EQ(a.front().first, 1);
  EXPECT_EQ(a.back().first, 600);
  EXPECT_EQ(hashesOf(dir.file("b.jsonl")), a) << "two runs of one seed and script differ";
  EXPECT_EQ(hashesOf(dir.file("c.jsonl")), a) << "the replay differs from its recording";

  // The script really moves the fight: with the stick left where it first went, the runs part just after
  // the touch at step 320 (the stick reads it with the next frame).
  dir.file("shorter.txt", std::string(kFightScript).substr(0, std::string(kFightScript).find("320")));
  // The script was cut at its first '320', which leaves the opening line alone, so the stick stays
  // where step 250 put it.
  ASSERT_EQ(runBinary(fight("shorter.txt", "--trace " + dir.file("d.jsonl"))).exitCode, 0);
  auto d = hashesOf(dir.file("d.jsonl"));
  ASSERT_EQ(d.size(), a.size());
  // Both lists have the same length, so first indexes either. Index 320 holds step 321, the
  // earliest step at which the runs may differ.
  size_t first = 0;
  while (first < a.size() && a[first] == d[first]) ++first;
  ASSERT_LT(first, a.size());
  EXPECT_GT(a[first].first, 320);
  EXPECT_LE(a[first].first, 325);
}

// Without --seed every launch draws its own seed from the clock; the log names it and the recording
// keeps it, so the run plays again.
TEST_F(Replays, ARunWithoutASeedLogsItsClockSeedAndItsRecordingReplays) {
  // A random map and no seed: what the run draws depends on the clock's seed, so a playback with
  // another one would be unlikely to match.
  auto run = [&](const std::string& name) {
    return runBinary("--headless --memory-settings --log-level info --start duel --map random --steps 200 "
                     "--hash-every 1 --trace-every 100000 --record " + dir.file(name + ".replay") + " --trace " +
                     dir.file(name + ".jsonl"));
  };
  auto first = run("a"), second = run("b");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  ASSERT_EQ(second.exitCode, 0) << second.out;
  // Returns the word after a marker, up to a space or newline: 'seed 42 ' with the marker 'seed '
  // gives 42. It is empty if the marker is missing, and reaches to the end of the text if nothing
  // closes the word, as the wrapped length is cut to what is left.
  auto seedIn = [](const std::string& text, const std::string& before) {
    size_t at = text.find(before);
    return at == std::string::npos ? std::string() : text.substr(at + before.size(), text.find_first_of(" \n", at + before.size()) - at - before.size());
  };
  std::string seed = seedIn(first.out, "seed ");
  ASSERT_FALSE(seed.empty()) << first.out;
  EXPECT_NE(first.out.find("from the clock"), std::string::npos) << first.out;
  EXPECT_NE(seed, seedIn(second.out, "seed ")) << "two launches share a seed";
  EXPECT_EQ(seedIn(slurp(dir.file("a.replay")), "\nseed "), seed) << "the recording keeps the clock's seed";
  auto played = runBinary("--headless --log-level error --replay " + dir.file("a.replay") +
                          " --trace-every 100000 --trace " + dir.file("c.jsonl"));
  ASSERT_EQ(played.exitCode, 0) << played.out;
  EXPECT_EQ(hashesOf(dir.file("c.jsonl")), hashesOf(dir.file("a.jsonl")));
}

TEST_F(Replays, APlaybackThatDivergesSaysWhere) {
  dir.file("fight.txt", kFightScript);
  ASSERT_EQ(runBinary(fight("fight.txt", "--record " + dir.file("fight.replay"), 300)).exitCode, 0);
  std::string text = slurp(dir.file("fight.replay"));
  size_t at = text.find("\nh 260 ");
  ASSERT_NE(at, std::string::npos);
  // The marker is 7 characters long, so this is the hash's first digit. It is swapped for another
  // valid hex digit: the file still reads, and only the comparison at step 260 fails.
  text[at + 7] = text[at + 7] == '0' ? '1' : '0';
  dir.file("tampered.replay", text);
  auto played = runBinary("--headless --log-level error --replay " + dir.file("tampered.replay"));
  EXPECT_EQ(played.exitCode, 3);
  EXPECT_NE(played.out.find("differs from its recording at step 260"), std::string::npos) << played.out;
}

TEST_F(Replays, ABrokenFileStopsThePlaybackBeforeItStarts) {
  std::string path = dir.file("cut.replay", "quorvane-replay 2\nseed 3\nscreen 1920 1080\nscene -\nstart -\nnetwork 0\nevents\nf 0 down 0 1 1\n");
  auto played = runBinary("--headless --replay " + path);
  EXPECT_EQ(played.exitCode, 2);
  EXPECT_NE(played.out.find("--replay: " + path + ": truncated"), std::string::npos) << played.out;
  // The log level is left at its default here, so a line about loading would show in the output.
  EXPECT_EQ(played.out.find("loaded"), std::string::npos) << "nothing should have been loaded: " << played.out;
}

// Every mode replays: a monkey plays each for a while, recorded without asking for hashes (a recording
// hashes by default), and the playback must find every hash and end where the recording did. One run
// keeps a settings file that earlier play filled, one runs offline.
TEST_F(Replays, EveryModeReplaysAsRecorded) {
  std::string store = dir.file("player.db");
  // Fills the settings file first, so that the row using it starts from stored values and not from
  // defaults.
  ASSERT_EQ(runBinary("--headless --log-level error --settings " + store + " --start survival --seed 2 --monkey-steps 3000").exitCode, 0);
  struct Case {
    const char* name;
    std::string flags;
  };
  const Case cases[] = {
      {"duel", "--seed 8 --start duel"},
      {"two-players", "--seed 8 --start two-players"},
      {"survival", "--seed 8 --start survival"},
      {"two-player-survival", "--seed 8 --start two-player-survival"},
      {"online", "--seed 8 --start online"},
      {"kill count", "--seed 8 --start kills"},
      {"campaign level 5", "--seed 8 --start campaign --level 5"},
      {"campaign level 26, every hazard", "--seed 8 --start campaign --level 26"},
      {"coop level 5", "--seed 8 --start coop --level 5"},
      {"menu with a settings file", "--seed 8 --settings " + store},
      {"offline duel", "--seed 8 --start duel --offline"},
      {"duel on the clock's seed", "--start duel"},
      {"a second of the wall clock", "--seed 8 --start duel --monkey 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Names hold spaces and a comma, so the path is quoted on the command line.
    std::string replay = dir.file(std::string(c.name) + ".replay");
    // The space after --monkey keeps --monkey-steps from matching. A run timed by the wall clock
    // has no fixed number of steps, and the two flags together are refused, so it gets no
    // --monkey-steps and no check for step 1500.
    bool wallClock = c.flags.find("--monkey ") != std::string::npos;
    auto recorded = runBinary("--headless --log-level error " + std::string(wallClock ? "" : "--monkey-steps 1500 ") + c.flags +
                              " --record \"" + replay + "\"");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    std::string text = slurp(replay);
    if (!wallClock) {
      EXPECT_NE(text.find("\nh 1500 "), std::string::npos) << "the last state is hashed";
    }
    auto played = runBinary("--headless --log-level error --replay \"" + replay + "\"");
    EXPECT_EQ(played.exitCode, 0) << played.out;
    if (c.flags.find("--settings") != std::string::npos) {
      // The playback was not given the settings file, so the stored values have to be in the
      // recording.
      EXPECT_NE(text.find("\nsetting int SplashEvent 1\n"), std::string::npos);
    }
    if (size_t at = c.flags.find("--level "); at != std::string::npos) {
      // '--level ' is 8 characters, and the rest of the string is taken as the number, so --level
      // has to stay last in its row: '--start campaign --level 26' gives 26.
      EXPECT_NE(text.find("\nlevel " + c.flags.substr(at + 8) + "\n"), std::string::npos);
    }
    if (c.flags.find("--offline") != std::string::npos) {
      EXPECT_NE(text.find("\nnetwork 0\n"), std::string::npos);
    }
  }
}

// A recording made without --hash-every still catches an edited start, and an end line that does not
// match the run.
TEST_F(Replays, AnEditedRecordingIsCaughtWithTheStepAndTheLikelyCause) {
  std::string replay = dir.file("duel.replay");
  ASSERT_EQ(runBinary("--headless --log-level error --start duel --seed 8 --monkey-steps 700 --record " + replay).exitCode, 0);
  std::string text = slurp(replay);
  dir.file("seed.replay", replaceLine(text, "\nseed 8\n", "\nseed 9\n"));
  auto seed = runBinary("--headless --log-level error --replay " + dir.file("seed.replay"));
  EXPECT_EQ(seed.exitCode, 3);
  // The divergence is reported at a step whose hash was kept, so the step named can lie after the
  // first real difference.
  EXPECT_NE(seed.out.find("differs from its recording at step 100"), std::string::npos) << seed.out;
  EXPECT_NE(seed.out.find("likely cause: its start"), std::string::npos) << seed.out;

  size_t end = text.rfind("end ");
  // Only the closing line is edited: ' 700 ' also occurs in the hash record of step 700, which
  // comes earlier and would be changed first.
  std::string longer = text.substr(0, end) + replaceLine(text.substr(end), " 700 ", " 900 ");
  dir.file("longer.replay", longer);
  auto late = runBinary("--headless --log-level error --replay " + dir.file("longer.replay"));
  EXPECT_EQ(late.exitCode, 3);
  EXPECT_NE(late.out.find("the replay ended at"), std::string::npos) << late.out;
}

// The recording's file is opened before the run plays, as the trace's is.
TEST_F(Replays, ARecordingThatCannotBeWrittenStopsTheRunAtOnce) {
  // The folder 'none' is not created, so the file cannot be opened. The run is long enough to play
  // on for a while if the check came late.
  auto r = runBinary("--headless --log-level error --start duel --monkey-steps 100000 --record " + dir.file("none/r.replay"));
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_NE(r.out.find("--record: " + dir.file("none/r.replay") + ": cannot be written"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("monkey:"), std::string::npos) << "the run should not have played: " << r.out;
}

}  // namespace
}  // namespace qv

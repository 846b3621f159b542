/*
 * Checks the path of an analytics event from the game's report calls to a service, and from the
 * JSON-lines service to its file. The file tests number their events, so a lost, doubled or
 * misplaced line shows up as a wrong number when the file is read back. The caller tests plug in a
 * service that keeps events in memory and compare names and parameters. The service pointer and
 * the caller instance are process-wide, so tests set and clear them around their own work.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "../app/binary_support.h"
#include "../engine/test_support.h"
#include "../support/menu_rig.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "match/fight_reports.h"
#include "services/analytics.h"
#include "services/analytics_events.h"

namespace qv {
namespace {

using test::ScratchDir;

// A last line without its newline is returned too, which lets the kill test see a half-written
// one. A file that cannot be opened gives an empty list.
std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Plugs a service in for one test.
struct Plugged {
  // Keeps only a pointer, so the service must be declared before this guard and outlive it.
  explicit Plugged(AnalyticsService& service) { setAnalyticsService(&service); }
  ~Plugged() { setAnalyticsService(nullptr); }
};

// The same number serves as parameter key and as step, so a line read back tells which event it
// was.
AnalyticsEvent event(int i) { return {"Level_Start", true, std::to_string(i), "Analytics", static_cast<uint64_t>(i)}; }

TEST(JsonLinesAnalytics, OneWholeLinePerEventInOrder) {
  ScratchDir dir;
  std::string path = dir.file("sub/analytics.jsonl");  // the folder is made
  {
    // The inner scope ends this writer before the next one opens the same path, as two runs in a
    // row would.
    JsonLinesAnalytics file(path);
    file.report({"Survival", false, {}, {}, 7});
    file.report(event(3));
  }
  JsonLinesAnalytics again(path);  // a later run appends
  again.report(event(4));
  auto lines = linesOf(path);
  ASSERT_EQ(lines.size(), 3u);
  auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["event"], "Survival");
  EXPECT_EQ(first["step"], 7);
  EXPECT_FALSE(first.contains("params")) << "an event without a parameter has none";
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"], (nlohmann::json{{"3", "Analytics"}}));
  EXPECT_EQ(nlohmann::json::parse(lines[2])["params"], (nlohmann::json{{"4", "Analytics"}}));
  EXPECT_EQ(first["utc"].get<std::string>().size(), 20u) << "yyyy-mm-ddThh:mm:ssZ";
}

TEST(JsonLinesAnalytics, AFullFileMovesAsideAtOneMegabyte) {
  ScratchDir dir;
  std::string path = dir.file("analytics.jsonl");
  JsonLinesAnalytics file(path);
  int count = 0;
  // The file moved aside is the sign that the limit was reached. The count inside keeps a writer
  // that never moves its file from looping for ever.
  while (!std::filesystem::exists(path + ".1")) {
    file.report(event(count++));
    ASSERT_LT(count, 100000) << "never rotated";
  }
  // Makes sure the new file has several lines, so that reading its first one below is sound.
  for (int i = 0; i < 10; ++i) file.report(event(count++));
  EXPECT_LE(std::filesystem::file_size(path + ".1"), static_cast<uintmax_t>(JsonLinesAnalytics::kRotateBytes));
  auto old = linesOf(path + ".1"), now = linesOf(path);
  EXPECT_EQ(old.size() + now.size(), static_cast<size_t>(count)) << "no event lost in the move";
  // Events are numbered from 0, so if the old file holds 5000 lines, 0 to 4999, the new one has to
  // begin with 5000.
  EXPECT_EQ(nlohmann::json::parse(now.front())["params"].begin().key(), std::to_string(old.size()))
      << "the new file goes on where the old one stopped";
}

TEST(JsonLinesAnalytics, AnUnwritablePlaceIsSaidOnceAndItsEventsWait) {
  ScratchDir dir;
  // A plain file stands where the folder is needed, so the folder cannot be made and no write can
  // succeed.
  std::string blocker = dir.file("blocked", "a file where the folder should be");
  std::string path = blocker + "/analytics.jsonl";
  test::LogCapture log;
  JsonLinesAnalytics file(path);
  file.report(event(1));
  file.report(event(2));
  int warnings = 0;
  // The comparison adds 1 for a matching line and 0 for another. Two failed reports must still
  // give one warning.
  for (const std::string& line : log.lines) warnings += line.find("cannot write") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  std::filesystem::remove(blocker);  // the place comes free
  // The same service object tries again on this report. Events 1 and 2 were held in memory and go
  // out ahead of 3, so order is kept.
  file.report(event(3));
  auto lines = linesOf(path);
  ASSERT_EQ(lines.size(), 3u) << "the waiting events went out first";
  EXPECT_EQ(nlohmann::json::parse(lines[0])["params"].begin().key(), "1");
}

// A process killed while it reports as fast as it can leaves whole lines, but for the last at most.
TEST(JsonLinesAnalytics, AKilledProcessLeavesEveryLineButTheLastWhole) {
  ScratchDir dir;
  std::string path = dir.file("analytics.jsonl");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child never leaves this loop, so it cannot run on into the rest of the tests; the signal
  // below is its only way out.
  if (child == 0) {
    JsonLinesAnalytics file(path);
    for (int i = 0;; ++i) file.report(event(i));
  }
  // Existence is tested first because file_size throws for a missing file. Waiting for 20000 bytes
  // makes it likely that the kill lands in the middle of steady writing.
  while (!std::filesystem::exists(path) || std::filesystem::file_size(path) < 20000)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  kill(child, SIGKILL);
  // Once the child has been waited for, nothing writes to the file any more and it can be read.
  waitpid(child, nullptr, 0);
  auto lines = linesOf(path);
  ASSERT_GT(lines.size(), 100u);
  // Written as i + 1 < size to leave out the last line, which may be cut short, without an
  // unsigned subtraction.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    // The last argument turns exceptions off, so a broken line comes back as discarded and can be
    // printed in the failure.
    auto parsed = nlohmann::json::parse(lines[i], nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << "line " << i << ": " << lines[i];
    EXPECT_EQ(parsed["params"].begin().key(), std::to_string(i)) << "no line lost or doubled";
  }
}

TEST(AnalyticsCaller, OneKeptAcrossScenesAndNoneMeansNoReport) {
  MemoryAnalytics memory;
  Plugged plugged(memory);
  // An earlier test may have left a caller instance behind, which would make the report below go
  // through.
  Engine::resetStatics();
  reportEvent("Survival");
  EXPECT_TRUE(memory.events.empty()) << "no analytics object: nothing reported";
  Engine engine;
  engine.addScene("a", [](Engine& e) { e.create("Analytics").add<AnalyticsCaller>(); });
  engine.loadScene(0);
  engine.runFrame(0);
  AnalyticsCaller* first = AnalyticsCaller::inst.get();
  ASSERT_TRUE(first);
  // The first object outlives the scene change, so for a moment there are two; the frame that
  // follows lets the newcomer remove itself.
  engine.loadScene(0);  // the scene again: its copy removes itself
  engine.runFrame(0.02);
  EXPECT_EQ(AnalyticsCaller::inst.get(), first);
  EXPECT_EQ(engine.findAll("Analytics").size(), 1u);
  reportEvent("Survival");
  reportEvent("First_Time_Event", "Splash_Scene");
  ASSERT_EQ(memory.events.size(), 2u);
  EXPECT_FALSE(memory.events[0].hasParameter);
  EXPECT_EQ(memory.events[1].key, "Splash_Scene");
  EXPECT_EQ(memory.events[1].value, "Analytics") << "the value names the reporter";
  Engine::resetStatics();
}

// Where the campaign will report: its start and its end in each mode, with their parameters.
TEST(FightReports, EachModeReportsItsOwnEventsWithTheLevel) {
  struct Case {
    Mode mode;
    bool won;
    std::vector<std::pair<std::string, std::string>> events;  // name, parameter ("" for none)
  };
  const Case cases[] = {
      {Mode::Campaign, true, {{"First_Time_Event", "GamePlay_Scene"}, {"Level_Start", "7"}, {"Level_Win", "7"}}},
      {Mode::Campaign, false, {{"First_Time_Event", "GamePlay_Scene"}, {"Level_Start", "7"}, {"Level_Failed", "7"}}},
      {Mode::CoopCampaign, true,
       {{"First_Time_Event", "GamePlay_Scene"}, {"Level_Start_MultiPlayer", "7"}, {"Level_Win_Multiplayer", "7"}}},
      {Mode::CoopCampaign, false,
       {{"First_Time_Event", "GamePlay_Scene"}, {"Level_Start_MultiPlayer", "7"}, {"Level_Failed_MultiPlayer", "7"}}},
      {Mode::KillCountSurvival, false,
       {{"First_Time_Event", "GamePlay_Scene"}, {"Survival", ""}, {"SurvivalFailed", "Kills_By_Users= 12"}}},
      {Mode::Duel, false, {}},
      {Mode::TerrainSurvival, false, {}},
  };
  for (const Case& c : cases) {
    MemoryAnalytics memory;
    Plugged plugged(memory);
    test::MenuRig menu;
    menu.gm().setMode(c.mode);
    // Only the kill-count survival puts this number in its parameter, as "Kills_By_Users= 12".
    GameManager::countkills = 12;
    reportFightStart(menu.gm(), 7);
    reportFightStart(menu.gm(), 7);  // a second fight: the first-time event is not said again
    reportFightEnd(menu.gm(), c.won, 7);
    std::vector<std::pair<std::string, std::string>> got;
    // Opening the menu reports first-time events for its own scenes; only the fight scene's one is
    // of interest here.
    for (const AnalyticsEvent& e : memory.events)
      if (e.name != "First_Time_Event" || e.key == "GamePlay_Scene") got.emplace_back(e.name, e.key);
    auto expected = c.events;
    // The table lists one start, but two are reported: {first time, start, win} becomes {first
    // time, start, start, win}. The rows that are not empty have three entries, so position 2
    // exists.
    if (!expected.empty()) expected.insert(expected.begin() + 2, expected[1]);  // the second start
    EXPECT_EQ(got, expected) << modeName(c.mode) << (c.won ? " won" : " lost");
  }
}

}  // namespace
}  // namespace qv

// The game run as a player runs it, driven by an input script: a locked Red hat, its lock tapped, the
// reward card watched to the end or closed early; a kill-count survival and its analytics file.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>
#include <sstream>

#include "../app/binary_support.h"
#include "engine/settings.h"

namespace qv {
namespace {

using test::runBinary;
using test::ScratchDir;

// From the splash: privacy accepted, two players, the Red hat moved on to the first locked one, its
// lock tapped at step 250. While the card holds the game, the script's steps go on in paused frames.
std::string lockScript(int closeAt) {
  return "130 tap accept\n150 tap Player2\n170 tap AddPlayer\n190 tap accessR+\n200 tap accessR+\n"
         "210 tap accessR+\n220 tap accessR+\n250 tap \"Verrou Rouge\"\n" +
         std::to_string(closeAt) + " tap \"Ad Close\"\n";
}

struct Played {
  int skin = 0;
  std::vector<nlohmann::json> events;
};

Played play(const ScratchDir& dir, int closeAt) {
  std::string script = dir.file("lock.txt", lockScript(closeAt));
  std::string settings = dir.file("settings.db");
  std::string analytics = dir.file("analytics.jsonl");
  auto run = runBinary("--headless --log-level warning --seed 1 --steps 420 --settings " + settings + " --analytics " +
                       analytics + " --input " + script);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out.find("no object"), std::string::npos) << "every tap found its object:\n" << run.out;
  Played played;
  played.skin = Settings::open(settings)->getInt("skin", 1);
  std::istringstream lines(test::slurp(analytics));
  for (std::string line; std::getline(lines, line);) played.events.push_back(nlohmann::json::parse(line));
  return played;
}

TEST(ScriptedAds, WatchingTheRewardCardToTheEndOpensTheHat) {
  ScratchDir dir;
  Played played = play(dir, 560);  // 5 s of card is 250 steps' worth of paused frames
  EXPECT_EQ(played.skin, 1 + 2) << "the hat's unlock number 1 joins the set";
  ASSERT_EQ(played.events.size(), 3u);
  EXPECT_EQ(played.events[0]["event"], "First_Time_Event");
  EXPECT_EQ(played.events[0]["params"], (nlohmann::json{{"Splash_Scene", "Analytics"}}));
  EXPECT_EQ(played.events[1]["params"], (nlohmann::json{{"Main_Menu_Scene", "Analytics"}}));
  EXPECT_EQ(played.events[2]["event"], "Ads_Rewarded");
  EXPECT_EQ(played.events[2]["params"], (nlohmann::json{{"Quorvane house ads", "Analytics"}}));
  EXPECT_GT(played.events[2]["step"].get<int>(), played.events[1]["step"].get<int>());
}

TEST(ScriptedAds, ClosingTheRewardCardEarlyOpensNothing) {
  ScratchDir dir;
  Played played = play(dir, 400);  // three seconds in
  EXPECT_EQ(played.skin, 1);
  ASSERT_FALSE(played.events.empty());
  EXPECT_EQ(played.events.back()["event"], "Ads_Rewarded") << "the card was shown all the same";
}

std::vector<std::string> lines(const std::string& path) {
  std::istringstream in(test::slurp(path));
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

// The campaign's own levels are still to come; its kill-count survival is played on the arenas, and
// reports as it will on the campaign's maps.
TEST(ScriptedAnalytics, AKillCountSurvivalReportsItsEventsInOrder) {
  ScratchDir dir;
  // The player walks off the start of the course: the run ends at once, whatever the enemies do.
  std::string script = dir.file("kills.txt", "130 tap accept\n150 tap KILLS\n500 hold \"Left Joystick\" 0 -1 0\n");
  std::string analytics = dir.file("analytics.jsonl");
  auto run = runBinary("--headless --log-level error --seed 1 --steps 4000 --input " + script + " --analytics " + analytics);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::vector<std::pair<std::string, std::string>> events;
  for (const std::string& line : lines(analytics)) {
    auto e = nlohmann::json::parse(line);
    std::string key = e.contains("params") ? e["params"].begin().key() : "";
    // How many the player knocks out depends on the weapon drawn, which every new weapon changes.
    if (key.rfind("Kills_By_Users= ", 0) == 0) key = "Kills_By_Users= N";
    events.emplace_back(e["event"], key);
  }
  std::vector<std::pair<std::string, std::string>> expected{{"First_Time_Event", "Splash_Scene"},
                                                            {"First_Time_Event", "Main_Menu_Scene"},
                                                            {"First_Time_Event", "GamePlay_Scene"},
                                                            {"Survival", ""},
                                                            {"SurvivalFailed", "Kills_By_Users= N"},
                                                            {"Ads_Interstitial", "Quorvane house ads"}};
  EXPECT_EQ(events, expected);
}

// Killed mid-run, the game leaves a file whose every line but possibly the last is whole.
TEST(ScriptedAnalytics, KilledMidRunEveryLineButTheLastIsWhole) {
  ScratchDir dir;
  std::string script = dir.file("kills.txt", "130 tap accept\n150 tap KILLS\n");
  std::string analytics = dir.file("analytics.jsonl");
  std::vector<std::string> args{QV_BINARY, "--headless", "--log-level", "off", "--input", script, "--analytics",
                                analytics};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, QV_BINARY, nullptr, nullptr, argv.data(), environ), 0);
  auto begun = std::chrono::steady_clock::now();
  while (lines(analytics).size() < 4 && std::chrono::steady_clock::now() - begun < std::chrono::seconds(60))
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  auto written = lines(analytics);
  ASSERT_GE(written.size(), 4u);
  for (size_t i = 0; i + 1 < written.size(); ++i)
    EXPECT_FALSE(nlohmann::json::parse(written[i], nullptr, false).is_discarded()) << written[i];
}

}  // namespace
}  // namespace qv

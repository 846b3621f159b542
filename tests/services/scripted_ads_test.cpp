// The game run as a player runs it, driven by an input script: a locked Red hat, its lock tapped, the
// reward card watched to the end or closed early.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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
  auto run = runBinary("--headless --log-level warning --steps 420 --settings " + settings + " --analytics " +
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

}  // namespace
}  // namespace qv

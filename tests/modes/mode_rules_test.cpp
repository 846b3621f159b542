/*
 * Compares what rulesFor hands back for each mode with tables of expected answers. The first test
 * takes one row per mode and derives several answers from a single column. The others cover
 * answers that depend on arguments: who steers a fighter, given its side, tag and built-in
 * setting, and what the end message says, given a name. The rules are queried directly, so no
 * scene or engine is set up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/mode_rules.h"

namespace qv {
namespace {

// Every mode's answers in one table, so a rules object that drifts from its mode shows here.
TEST(ModeRules, EveryModeAnswersAsItsRowSays) {
  struct Row {
    Mode mode;
    int humans;
    // kills also settles the lose panel, the kill count, the fall rule and the GO hint;
    // ringOutWithoutBars is the onlyFallsEnd answer with life bars off.
    bool terrain, redOnBlue, partner, kills, online, duelEnd, ringOutWithoutBars;
    CameraStyle camera;
    // Survival on terrain gives way to the duel with the same number of players; the other modes
    // keep themselves.
    Mode afterHome;
  };
  using C = CameraStyle;
  const Row rows[] = {
      {Mode::Duel, 1, false, false, false, false, false, true, true, C::LeanToPlayer, Mode::Duel},
      {Mode::TwoPlayerDuel, 2, false, false, false, false, false, true, true, C::BothFighters, Mode::TwoPlayerDuel},
      {Mode::OnlineDuel, 1, false, false, false, false, true, true, true, C::LeanToPlayer, Mode::OnlineDuel},
      {Mode::TerrainSurvival, 1, true, false, false, false, false, false, false, C::FollowPlayer, Mode::Duel},
      {Mode::TwoPlayerTerrainSurvival, 2, true, true, false, false, false, false, false, C::BothPlayersAhead,
       Mode::TwoPlayerDuel},
      {Mode::KillCountSurvival, 1, false, false, false, true, false, false, false, C::FollowPlayer,
       Mode::KillCountSurvival},
      {Mode::Campaign, 1, false, false, false, false, false, false, false, C::FollowPlayer, Mode::Campaign},
      {Mode::CoopCampaign, 2, false, false, true, false, false, false, false, C::BothFighters, Mode::CoopCampaign},
  };
  std::set<std::string> names;
  for (const Row& r : rows) {
    const ModeRules& rules = rulesFor(r.mode);
    SCOPED_TRACE(rules.name());
    EXPECT_EQ(rules.mode(), r.mode) << "registered under its own mode";
    // Building a std::string makes this a comparison of characters; two bare C strings would be
    // compared by address.
    EXPECT_EQ(rules.name(), std::string(modeName(r.mode)));
    EXPECT_TRUE(names.insert(rules.name()).second) << "names are unique";
    EXPECT_STRNE(rules.menuTitle(), "");
    EXPECT_EQ(rules.humanPlayers(), r.humans);
    EXPECT_EQ(rules.onSurvivalTerrain(), r.terrain);
    EXPECT_EQ(rules.redJoinsBlue(), r.redOnBlue);
    EXPECT_EQ(rules.partnerJoinsBlue(), r.partner);
    EXPECT_EQ(rules.losePanelShowsKills(), r.kills);
    EXPECT_EQ(rules.countsKills(), r.kills);
    EXPECT_EQ(rules.fallEmptiesPlayerLife(), !r.kills);
    EXPECT_EQ(rules.showsGoHint(), !r.kills);
    EXPECT_EQ(rules.opponentIsOnline(), r.online);
    EXPECT_EQ(rules.endsAsDuel(), r.duelEnd);
    EXPECT_EQ(rules.onlyFallsEnd(false), r.ringOutWithoutBars);
    EXPECT_FALSE(rules.onlyFallsEnd(true)) << "with life bars on, life always counts";
    EXPECT_EQ(rules.showsEndMessageOnLoss(), r.mode != Mode::TwoPlayerTerrainSurvival);
    EXPECT_EQ(rules.cameraStyle(), r.camera);
    EXPECT_EQ(rules.modeAfterHome(), r.afterHome);
    bool campaign = r.mode == Mode::Campaign || r.mode == Mode::CoopCampaign;
    EXPECT_EQ(rules.replaysAfterLoss(), campaign) << "only a lost level starts again by itself";
    EXPECT_EQ(rules.fightEvents(),
              r.kills ? FightEvents::KillCount : campaign ? FightEvents::Level : FightEvents::None);
  }
  // Repeated names are refused above, so a mode without a row leaves the set short of kModeCount.
  EXPECT_EQ(names.size(), static_cast<size_t>(kModeCount)) << "a row for every mode";
}

TEST(ModeRules, WhoTheComputerSteers) {
  // redSide is the side the hand fights on, taggedRed its own tag, asBuilt the setting it came
  // with. In a Duel the Red side answers asBuilt and Blue's side answers taggedRed. In
  // CoopCampaign the tag decides, and with two human rivals the answer is no even when all three
  // are set.
  struct Case {
    Mode mode;
    bool redSide, taggedRed, asBuilt, computer;
  };
  for (const Case& c : {
           Case{Mode::Duel, true, true, true, true},            // the Red side keeps what it was built with
           Case{Mode::Duel, true, true, false, false},
           Case{Mode::Duel, false, false, true, false},         // Blue's hand is the player's
           Case{Mode::Duel, false, true, false, true},          // a red-tagged hand on Blue's side is not
           Case{Mode::TwoPlayerDuel, true, true, true, false},  // both hands are human
           Case{Mode::TwoPlayerTerrainSurvival, true, true, true, false},
           Case{Mode::CoopCampaign, true, true, false, true},   // every red-tagged fighter is an enemy
           Case{Mode::CoopCampaign, false, false, true, false},
       }) {
    EXPECT_EQ(rulesFor(c.mode).computerSteers(c.redSide, c.taggedRed, c.asBuilt), c.computer)
        << modeName(c.mode) << " red side " << c.redSide << " tagged red " << c.taggedRed;
  }
}

TEST(ModeRules, TheEndMessageSpeaksToOnePlayerOrToBoth) {
  // The name passed in is the beaten fighter's: "Perso" losing here is the player's defeat, while
  // "Perso 2" losing below makes player 1 the winner.
  EXPECT_EQ(rulesFor(Mode::Duel).endMessage("Perso").text, "You Lose!");
  EXPECT_TRUE(rulesFor(Mode::OnlineDuel).endMessage("Perso 2").jingle);
  EXPECT_EQ(rulesFor(Mode::TwoPlayerDuel).endMessage("Perso 2").text, "Player 1 wins!");
  EXPECT_FALSE(rulesFor(Mode::TwoPlayerDuel).endMessage("Perso").jingle);
  // A name that is neither fighter's yields an empty text.
  EXPECT_EQ(rulesFor(Mode::Duel).endMessage("StartCanvas").text, "");
}

}  // namespace
}  // namespace qv

// Every name and tag the menu scene acts on, tapped where a player would tap it on the real menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../support/menu_rig.h"
#include "core/loadout.h"
#include "core/loadout_markers.h"
#include "core/menu_markers.h"
#include "core/visual_state.h"
#include "menu/menu_panels.h"
#include "menu/menu_probe.h"
#include "services/ads.h"

namespace qv {
namespace {

// The menu's arrows pass over the weapons that are not built yet; they reach the extras too.
int lastBuiltWeapon() {
  // Stays 0 if no weapon is built. The loop runs through all the numbers instead of stopping at
  // the first gap: with 1, 2 and 5 built, the result is 5.
  int last = 0;
  for (int n = 1; n <= kAllWeaponCount; ++n)
    if (weaponBuilt(n)) last = n;
  return last;
}

using test::MenuRig;

// The screen a row's button is on.
enum class Screen_ { Title, VsCpu, TwoPlayers, TwoPlayersRed, Survival };

// Brings a fresh title screen to the screen a row needs, by the same taps a player makes. A failed
// ASSERT returns from this helper alone: the failure is recorded, but the caller goes on with the
// row.
void open(MenuRig& menu, Screen_ screen) {
  switch (screen) {
    case Screen_::Title: return;
    case Screen_::VsCpu: ASSERT_TRUE(menu.tap("Player1")); return;
    case Screen_::TwoPlayers: ASSERT_TRUE(menu.tap("Player2")); return;
    case Screen_::TwoPlayersRed:
      ASSERT_TRUE(menu.tap("Player2"));
      ASSERT_TRUE(menu.tap("AddPlayer"));
      return;
    case Screen_::Survival: ASSERT_TRUE(menu.tap("Fight")); return;
  }
}

// One tap and its result. The screen is opened first, then before prepares the state, then name is
// tapped, and check looks at what the tap did. A name may appear in several rows when its effect
// depends on the screen or the state, as with AddPlayer and OnlineMode.
struct Row {
  const char* name;
  Screen_ screen;
  std::function<void(MenuRig&)> before;
  std::function<void(MenuRig&)> check;
};

// Fills the before step of rows that need no preparation; an empty std::function would throw when
// called.
void nothing(MenuRig&) {}

const std::vector<Row>& rows() {
  // Built once, at the first call. The rows' functions capture nothing and get the rig as an
  // argument, so the table can outlive each rig it is used on.
  static const std::vector<Row> all = {
      {"Verrou Rouge", Screen_::TwoPlayersRed,
       [](MenuRig& m) {
         m.gm().AccesorieR = 9;  // unlock number 6, not in the first set
         // The field was written directly, without an arrow tap, so the redraw has to be asked for
         // here before the lock can follow.
         m.gm().ResetMenuScreen = true;
         m.steps(12);  // the lock icon follows the shown accessory
         ASSERT_TRUE(m.shownObject("Verrou Rouge")) << "a locked Red accessory shows the lock";
       },
       [](MenuRig& m) {
         // Tells the reward which side's item to open: false is Red, and the Verrou Bleu step
         // further down expects true.
         EXPECT_FALSE(m.gm().BlueVerrou);
         EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1) << "nothing opens before the video is watched";
         ASSERT_EQ(WatchVideo::callBackObject.get(), &m.gm().object()) << "the reward goes to the game manager";
         // Stands in for the end of the video: the message goes to the object that was registered
         // as the callback.
         m.gm().object().sendMessage("VideoWatches");  // watched to the end
         // The set is a bit mask: 1 is item number 0 alone, and number 6 adds 64, which makes 65.
         EXPECT_EQ(m.engine.settings().getInt("skin"), 1 + (1 << 6)) << "the shown item's number opened";
         m.steps(12);
         EXPECT_FALSE(m.shownObject("Verrou Rouge"));
       }},
      {"Coeur1", Screen_::VsCpu, nothing,
       [](MenuRig& m) {
         EXPECT_TRUE(m.gm().HealthBar);
         EXPECT_TRUE(m.shownObject("Vie On"));
         EXPECT_FALSE(m.shownObject("Vie Off"));
       }},
      {"Coeur2", Screen_::TwoPlayersRed, nothing, [](MenuRig& m) { EXPECT_TRUE(m.gm().HealthBar); }},
      {"AiLevel", Screen_::VsCpu, nothing,
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().AiLevel, 2) << "the caption said Beginner: one tap is the next level";
         EXPECT_EQ(textOf(m.object("AiLevel_text")), "Amateur");
       }},
      {"MoreGame", Screen_::Title, nothing,
       [](MenuRig&) { EXPECT_EQ(MenuRig::opened, std::vector<std::string>{kMoreGamesUrl}); }},
      {"accept", Screen_::Title,
       [](MenuRig& m) {
         // Undoes the stored acceptance, so that the 1 found after the tap must come from the tap
         // itself.
         m.engine.settings().setInt("ppAccept", 0);
         m.object("PrivacyPanel").setActive(true);
       },
       [](MenuRig& m) {
         EXPECT_EQ(m.engine.settings().getInt("ppAccept"), 1);
         EXPECT_FALSE(m.object("PrivacyPanel").activeSelf());
       }},
      {"visit", Screen_::Title, [](MenuRig& m) { m.object("PrivacyPanel").setActive(true); },
       [](MenuRig& m) {
         EXPECT_EQ(MenuRig::opened, std::vector<std::string>{kPrivacyPolicyUrl});
         // Opening the policy page counts as accepting it: the same tap stores the acceptance and
         // closes the panel.
         EXPECT_EQ(m.engine.settings().getInt("ppAccept"), 1);
         EXPECT_FALSE(m.object("PrivacyPanel").activeSelf());
       }},
      {"Outline Rouge", Screen_::TwoPlayersRed, nothing,
       [](MenuRig& m) {
         EXPECT_TRUE(m.gm().Outline2);
         // Outline1 belongs to Blue and Outline2 to Red, so Red's button must leave the first one
         // alone.
         EXPECT_FALSE(m.gm().Outline1);
       }},
      {"randomSame Button", Screen_::VsCpu, nothing, [](MenuRig& m) { EXPECT_TRUE(m.gm().RandomSameWeapon); }},
      {"Left Handed Option", Screen_::VsCpu, nothing,
       [](MenuRig& m) {
         // Left-handed is the state a fresh menu starts in, so one tap turns it off.
         EXPECT_FALSE(m.gm().LeftUser);
         EXPECT_TRUE(m.shownObject("Righty"));
         EXPECT_FALSE(m.shownObject("Lefty"));
       }},
      {"map+", Screen_::VsCpu, [](MenuRig& m) { m.gm().map = 31; }, [](MenuRig& m) { EXPECT_EQ(m.gm().map, 0); }},
      {"map-", Screen_::VsCpu, [](MenuRig& m) { m.gm().map = 0; }, [](MenuRig& m) { EXPECT_EQ(m.gm().map, 31); }},
      {"AddPlayer", Screen_::Survival, nothing,
       [](MenuRig& m) {
         // Joining a survival changes the mode itself, from TerrainSurvival to its two-player
         // form. In the next row the duel already has two players, so the same button opens Red's
         // panel and keeps the mode.
         EXPECT_EQ(m.gm().mode(), Mode::TwoPlayerTerrainSurvival);
         EXPECT_EQ(m.gm().rules().humanPlayers(), 2);
         EXPECT_TRUE(m.shownObject("P2 JOINED"));
         EXPECT_TRUE(panelShown(m.engine, "Player Droite"));
       }},
      {"AddPlayer", Screen_::TwoPlayers, nothing,
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().mode(), Mode::TwoPlayerDuel) << "player 2 chooses without leaving the duel";
         EXPECT_TRUE(panelShown(m.engine, "Player Droite"));
       }},
      {"Fight", Screen_::Title, nothing,
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().mode(), Mode::TerrainSurvival);
         EXPECT_TRUE(m.gm().HealthBar);
         EXPECT_TRUE(m.gm().CharCustomize);
         EXPECT_TRUE(panelShown(m.engine, "MapSelection"));
         EXPECT_TRUE(panelShown(m.engine, "Player Droite activation"));
         EXPECT_FALSE(panelShown(m.engine, "Titre"));
       }},
      {"WeaponRed-", Screen_::TwoPlayersRed, [](MenuRig& m) { m.gm().weaponR = 0; },
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().weaponR, lastBuiltWeapon()) << "from random back to the last weapon a fighter can hold";
         // Weapon numbers start at 1 because 0 means random, so weapon n is entry n - 1 of the
         // table: weapon 1 is kWeapons[0].
         std::string name = kWeapons[static_cast<size_t>(lastBuiltWeapon() - 1)].weapon;
         // The caption is in capitals while the table's names may not be, so the name is converted
         // before the comparison.
         std::transform(name.begin(), name.end(), name.begin(), ::toupper);
         EXPECT_EQ(textOf(m.object("WeaponRedText")), name);
       }},
      {"WeaponRed+", Screen_::TwoPlayersRed, [](MenuRig& m) { m.gm().weaponR = kAllWeaponCount; },
       [](MenuRig& m) {
         // Stepping past the highest number wraps to 0, the random choice, which has a caption of
         // its own.
         EXPECT_EQ(m.gm().weaponR, 0);
         EXPECT_EQ(textOf(m.object("WeaponRedText")), "RANDOM");
       }},
      {"HomeButton", Screen_::VsCpu, nothing,  // tag "home"
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().TransitionTimerHome, 0) << "already back: the menu loaded again";
         EXPECT_FALSE(m.gm().CharCustomize);
         EXPECT_TRUE(m.shownObject("Titre"));
       }},
      {"SoundButton", Screen_::Title, nothing,  // tag "son"
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().Volume, 0);
         EXPECT_TRUE(m.gm().SoundStop->activeSelf());
       }},
      {"Player1", Screen_::Title, nothing,
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().mode(), Mode::Duel);
         EXPECT_EQ(textOf(m.object("AiLevel_text")), "Beginner") << "the level's caption from the first look";
         EXPECT_FALSE(panelShown(m.engine, "Player Droite activation"));
         EXPECT_FALSE(m.shownObject("TitleCanvas")) << "the title's buttons go with the title";
       }},
      {"OnlineMode", Screen_::Title, nothing,
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().mode(), Mode::OnlineDuel);
         // Compared letter for letter, so the odd capitals are part of what is expected. The
         // caption depends on the stored FirstTimePlayGame, which a later test sets to 1 to get
         // the other one.
         EXPECT_EQ(m.gm().player2Te, "bEGINNER") << "the first online duel";
         EXPECT_TRUE(panelShown(m.engine, "Player Gauche"));
         // The online duel offers no choice of map: the chooser is hidden and the online card is
         // shown.
         EXPECT_FALSE(m.object("MapChooser").activeSelf());
         EXPECT_TRUE(m.object("OnlineCard").activeSelf());
       }},
      {"OnlineMode", Screen_::Title, [](MenuRig&) { MenuRig::online = false; },
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().txt, kOnlineNeedsNetwork);
         EXPECT_TRUE(m.gm().totaster->activeSelf());
         // CharCustomize is true on the selection screens, so false means that the refused tap
         // left the player on the title.
         EXPECT_FALSE(m.gm().CharCustomize) << "nothing else changes";
       }},
      {"Player2", Screen_::Title, nothing,
       [](MenuRig& m) {
         EXPECT_EQ(m.gm().mode(), Mode::TwoPlayerDuel);
         EXPECT_FALSE(m.shownObject("AiLevel")) << "no computer level with two players";
         EXPECT_TRUE(m.shownObject("AddPlayer"));
       }},
      {"Go", Screen_::VsCpu, [](MenuRig& m) { m.gm().map = 22; },
       [](MenuRig& m) {
         // This row never taps Coeur1, yet with map 22 chosen the life bars are on after Go.
         EXPECT_TRUE(m.gm().HealthBar);
         // A running timer means the change to the fight has begun; the row does not wait for the
         // fight scene.
         EXPECT_GT(m.gm().TransitionTimerFight, 0);
       }},
      {"QuitButton", Screen_::Title, nothing, [](MenuRig& m) { EXPECT_TRUE(m.engine.stopRequested()); }},
      {"skinY+", Screen_::TwoPlayersRed, [](MenuRig& m) { m.gm().player2Skin = 14; },
       [](MenuRig& m) {
         // Colours run from 0 to 14, so the step after 14 is 0, which is white. The next row goes
         // the other way, from 0 to 14, the colour {1, 0, 1}.
         EXPECT_EQ(m.gm().player2Skin, 0);
         EXPECT_EQ(tintColor(*m.object("Stick Jaune").child(0)), (Color{1, 1, 1, 1}));
       }},
      {"skinY-", Screen_::TwoPlayersRed, [](MenuRig& m) { m.gm().player2Skin = 0; },
       [](MenuRig& m) { EXPECT_EQ(m.gm().skinColor2, (Color{1, 0, 1, 1})); }},
      {"accessR+", Screen_::TwoPlayersRed, [](MenuRig& m) { m.gm().AccesorieR = 29; },
       [](MenuRig& m) { EXPECT_EQ(m.gm().AccesorieR, 0); }},
      {"accessR-", Screen_::TwoPlayersRed, [](MenuRig& m) { m.gm().AccesorieR = 0; },
       [](MenuRig& m) { EXPECT_EQ(m.gm().AccesorieR, 29); }},
      {"CUSTOMISE", Screen_::VsCpu, nothing, [](MenuRig& m) { EXPECT_TRUE(m.object("ItemCanvas").activeSelf()); }},
  };
  return all;
}

TEST(MenuScene, EveryNameAndTagActsWhereAPlayerTapsIt) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    // A new rig for each row, so that the screen, choices and settings left by one tap cannot
    // decide the next row's result.
    MenuRig menu;
    open(menu, row.screen);
    row.before(menu);
    ASSERT_TRUE(menu.tap(row.name)) << "not on screen";
    // Going home loads the menu again, which takes a few steps; the other rows are checked right
    // after the tap.
    if (std::string(row.name) == "HomeButton") menu.steps(5);
    row.check(menu);
  }
}

// The Blue side's panel is reached through the title's quick play; its arrows and lock work the same.
TEST(MenuScene, BlueSidePanelArrowsOutlineAndColours) {
  MenuRig menu;
  menu.tap("PLAY");
  ASSERT_TRUE(panelShown(menu.engine, "Player Gauche"));
  GameManager& gm = menu.gm();
  struct Step {
    const char* name;
    std::function<void()> before;
    std::function<void()> check;
  };
  // Unlike the table above, these steps share one rig and run in order, so each sets the value it
  // starts from. NEXT comes last because it moves on to the map screen. The functions hold
  // references to menu and gm, which must stay alive while the steps run.
  std::vector<Step> steps = {
      {"WeaponBlue-", [&] { gm.setWeaponB(0); }, [&] { EXPECT_EQ(GameManager::weaponBcount, lastBuiltWeapon()); }},
      {"WeaponBlue+", [&] { gm.setWeaponB(kAllWeaponCount); }, [&] { EXPECT_EQ(gm.weaponB, 0); }},
      {"accessB+", [&] { gm.setAccesorieB(29); }, [&] { EXPECT_EQ(GameManager::skinBcount, 0); }},
      {"accessB-", [&] { gm.setAccesorieB(0); }, [&] { EXPECT_EQ(gm.AccesorieB, 29); }},
      {"skinB+", [&] { gm.player1Skin = 14; }, [&] { EXPECT_EQ(GameManager::colrofPlayer, (Color{1, 1, 1, 1})); }},
      {"skinB-", [&] { gm.player1Skin = 0; }, [&] { EXPECT_EQ(gm.skinColor, (Color{1, 0, 1, 1})); }},
      {"Outline Bleu", [] {}, [&] { EXPECT_TRUE(gm.Outline1); }},
      {"Verrou Bleu", [&] { menu.object("Verrou Bleu").setActive(true); }, [&] { EXPECT_TRUE(gm.BlueVerrou); }},
      {"NEXT", [] {},
       [&] {
         EXPECT_TRUE(panelShown(menu.engine, "MapSelection"));
         EXPECT_TRUE(panelShown(menu.engine, "Player Gauche"));
         EXPECT_FALSE(menu.shownObject("NEXT")) << "the map screen has its own Go";
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.before();
    ASSERT_TRUE(menu.tap(s.name));
    s.check();
  }
}

TEST(MenuScene, LaterOnlineDuelsFaceAProfessional) {
  MenuRig menu;
  // Stored after the menu has started but before the tap, which is early enough for the opponent's
  // caption to follow it.
  menu.engine.settings().setInt("FirstTimePlayGame", 1);
  menu.tap("OnlineMode");
  EXPECT_EQ(menu.gm().player2Te, "Professional");
  EXPECT_NE(menu.gm().player2Skin, 14) << "the random Red colour is never the last";
}

TEST(MenuScene, LockedRedAccessoryStopsTheFightWithAToast) {
  MenuRig menu;
  open(menu, Screen_::TwoPlayersRed);
  // Not in the starting set, so it counts as locked. It can still be chosen and shown; it is Go
  // that refuses it.
  menu.gm().AccesorieR = 12;
  menu.gm().ResetMenuScreen = true;
  menu.steps(2);
  menu.tap("Go");
  // Zero means that no change to the fight was started, so the toast is all that the tap caused.
  EXPECT_EQ(menu.gm().TransitionTimerFight, 0);
  EXPECT_EQ(menu.gm().txt, kObjectLocked);
  menu.steps(80);
  EXPECT_FALSE(menu.gm().totaster->activeSelf()) << "the toast goes after a moment";
}

TEST(MenuScene, WeaponArrowsCaptionTheChosenWeapon) {
  MenuRig menu;
  menu.tap("PLAY");
  // Starts from random, so one step forward lands on weapon 1, whose caption is SWORD.
  menu.gm().setWeaponB(0);
  menu.tap("WeaponBlue+");
  EXPECT_EQ(textOf(menu.object("WeaponBlueText")), "SWORD");
  // A caption can hold the right words and still be transparent, so its alpha is checked as well
  // as its text.
  EXPECT_EQ(tintColor(menu.object("WeaponBlueText")).a, 1) << "shown, not hidden";
}

TEST(MenuScene, ChosenModeIsHighlightedOnTheTitle) {
  MenuRig menu;
  // The mode is set directly, because a tap on OnlineMode would leave the title. The step after it
  // lets the highlight catch up.
  menu.gm().setMode(Mode::OnlineDuel);
  menu.steps(1);
  EXPECT_TRUE(menu.object("OnlineMode").findInChildren("Chosen")->activeSelf());
  EXPECT_FALSE(menu.object("Player1").findInChildren("Chosen")->activeSelf());
}

TEST(MenuScene, PrivacyPanelShowsUntilAccepted) {
  // False gives a menu whose privacy policy has not been accepted yet. The default rig further
  // down starts with the panel closed.
  test::MenuRig fresh(false);
  EXPECT_TRUE(fresh.object("PrivacyPanel").activeInHierarchy());
  fresh.tap("accept");
  test::MenuRig again;
  EXPECT_FALSE(again.object("PrivacyPanel").activeInHierarchy());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(MenuProbe, ReportsPanelsChoicesLocksAndTheToast) {
  test::MenuRig menu;
  // The network has to be off before the tap, since the tap is what raises the toast that the
  // probe reports.
  test::MenuRig::online = false;
  menu.tap("OnlineMode");
  nlohmann::ordered_json probe = menuProbe(menu.engine);
  EXPECT_EQ(probe["toast"], kOnlineNeedsNetwork);
  EXPECT_EQ(probe["mode"], "two-player duel");
  menu.tap("Player2");
  menu.tap("AddPlayer");
  menu.gm().AccesorieR = 9;
  menu.gm().weaponR = 5;
  menu.steps(25);  // the lock icons follow within two of their checks
  probe = menuProbe(menu.engine);
  // The arrays are compared in order, so the order in which the probe lists the panels is part of
  // the check. Weapons and accessories below put Blue first and Red second.
  EXPECT_EQ(probe["panels"], nlohmann::ordered_json::array({"MapSelection", "Player Droite", "Player Droite activation"}));
  EXPECT_EQ(probe["weapons"], nlohmann::ordered_json::array({0, 5})) << "Blue keeps the random default";
  EXPECT_EQ(probe["accessories"], nlohmann::ordered_json::array({0, 9}));
  // Blue wears accessory 0, which is open from the start, so Red's lock is the only one listed.
  EXPECT_EQ(probe["locks"], nlohmann::ordered_json::array({"Verrou Rouge"}));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(MenuScene, ACanvasOverTheMenuKeepsItsTapsFromTheButtonsUnderIt) {
  test::MenuRig menu;
  menu.tap("Player1");
  menu.steps(20);  // the map screen has slid in
  menu.tap("CUSTOMISE");
  int level = menu.gm().AiLevel;
  Vec3 at = Camera::main(menu.engine)->worldToScreen(menu.object("AiLevel").position());
  // Touches the button's place on the screen directly. Going through tap would not do, since it
  // finds the named button itself, while the question here is who gets a touch at that point. The
  // place is computed after the slide, when the button has stopped moving.
  checkTouch(menu.gm(), {at.x, at.y, 0});
  EXPECT_EQ(menu.gm().AiLevel, level) << "the item canvas covers the level button";
}

}  // namespace
}  // namespace qv

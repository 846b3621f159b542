/*
 * Plays online duels from the menu's buttons into the fight and back. The opponent is steered by
 * the computer: the fight loads behind an overlay that searches for 5 s of game time, reveals the
 * opponent and then gives way to the HUD. The tests measure that clock in steps, 50 to the second.
 * Name, weapon, level and arena are kept in statics and the game manager, so the tests read them
 * there and compare the name with what the screen shows.
 */
#include <gtest/gtest.h>

#include <set>

#include "../support/menu_rig.h"
#include "app/screen_rect.h"
#include "core/fight_pause.h"
#include "core/visual_state.h"
#include "core/weapon_manager.h"
#include "core/weapon_skin_selection.h"
#include "engine/input/device_input.h"
#include "engine/input/touch_input.h"
#include "engine/physics/physics.h"
#include "engine/platform/events.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/random.h"
#include "match/game_begin_manager.h"
#include "modes/online_duel.h"
#include "modes/player_name.h"

namespace qv {
namespace {

using test::MenuRig;

TEST(PlayerNames, EveryIdentityHasANameAFlagAndAFace) {
  const PlayerName& asset = playerNameAsset();
  ASSERT_GE(asset.size(), 21u);
  // One index stands for the same identity in all three lists, so unequal lengths would leave some
  // identity without a flag or a face.
  EXPECT_EQ(asset._PlayerName.size(), asset._FlagImages.size());
  EXPECT_EQ(asset._PlayerName.size(), asset._PlayerImages.size());
  for (const FlagImage& flag : asset._FlagImages) {
    EXPECT_FALSE(flag.stripes[0] == flag.stripes[1]);
    EXPECT_FALSE(flag.stripes[1] == flag.stripes[2]);
    EXPECT_FALSE(flag.stripes[0] == flag.stripes[2]);
  }
}

// The online entry and Go: the fight starts behind the matchmaking overlay.
struct OnlineFight : MenuRig {
  OnlineFight() {
    tap("OnlineMode");
    tap("Go");
    EXPECT_TRUE(runUntilScene("duel"));
    steps(1);
  }
  Vec2 redTorso() { return object("Corps d").position().xy(); }
};

TEST(OnlineDuel, OverlaySearchesRevealsAndBothFightersWaitForIt) {
  OnlineFight fight;
  GameObject& overlay = fight.object("OnlineOverlay");
  GameObject& hud = fight.object("HUD");
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_FALSE(hud.activeSelf());
  Vec2 red = fight.redTorso();
  // With the step already run by the constructor this makes 241, or 4.82 s, just short of the
  // reveal; the 20 further down bring it to 261, or 5.22 s.
  fight.steps(5 * 50 - 10);
  EXPECT_FALSE(fight.object("EnemyPlayer").activeInHierarchy()) << "still searching";
  fight.object("PlayerEnemy").visit([](GameObject& o) {
    EXPECT_FALSE((o.name() == "Weapon" || o.name() == "Accessory" || o.name() == "Stick") && o.activeInHierarchy())
        << "the opponent's loadout shows before it is found";
  });
  fight.steps(20);
  ASSERT_TRUE(fight.object("EnemyPlayer").activeInHierarchy()) << "the opponent is revealed after 5 s";
  // Read while the overlay is up, to be compared with the name by the bar once the overlay has
  // gone.
  std::string name = textOf(fight.object("PlayerName"));
  EXPECT_EQ(name, playerNameAsset()._PlayerName[static_cast<size_t>(OnlineDuel::randNUmer)]);
  EXPECT_LT((fight.redTorso() - red).length(), 0.05f) << "the computer waits for the overlay";
  fight.steps(60);
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_TRUE(hud.activeSelf());
  EXPECT_EQ(textOf(*fight.object("OnlineBar").findInChildren("Name")), name) << "the same identity by the bar";
  EXPECT_FALSE(fight.gm().soundbtn->activeSelf());
  EXPECT_FALSE(fight.gm().homebtn->activeSelf());
  EXPECT_LT(WeaponSkinSelection::randomWeapon, 30) << "never the electric axe";

  // With the fight's corner buttons gone, the bar's own HOME is the way back on a touch screen.
  GameObject& home = fight.object("OnlineHome");
  ASSERT_TRUE(home.activeInHierarchy());
  ScreenRect rect;
  ASSERT_TRUE(screenRectOf(fight.engine, home, rect));
  // Sent through the engine's input, not straight to the button, so the tap has to win against the
  // stick's touch area. The frame between down and up lets the press be processed before the
  // release.
  fight.engine.input().pointerDown(3, rect.centre());
  fight.engine.runFrame(0.02);
  fight.engine.input().pointerUp(3, rect.centre());
  EXPECT_TRUE(fight.runUntilScene("Menu")) << "a tap on HOME went to the stick under it";
  fight.steps(1);
  EXPECT_TRUE(fight.gm().soundbtn->activeSelf()) << "the sound button comes back after the fight";
}

// A fresh install's online duels: a random opponent (weapon and level) on a random arena, whatever
// the menu's map; the first opponent is a beginner.
TEST(OnlineDuel, EachOnlineFightDrawsTheOpponentsWeaponLevelAndArena) {
  std::set<int> weapons, maps, levels;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    MenuRig menu;
    menu.gm().map = 3;
    // Seed 1 keeps the fresh-install state and must meet level 1; the other seeds are marked as
    // having played before.
    if (seed > 1) menu.engine.settings().setInt("FirstTimePlayGame", 1);
    // Reseeding after the rig is built keeps any start-up draws from shifting the seed's sequence.
    gameRandom().reseed(seed);
    menu.tap("OnlineMode");
    menu.tap("Go");
    ASSERT_TRUE(menu.runUntilScene("duel"));
    menu.steps(1);
    EXPECT_EQ(menu.gm().weaponR, 0) << "the Red choice is random";
    // Sets drop repeats, so their sizes count the different values drawn over eight fights; the
    // limits further down leave room for coincidences.
    weapons.insert(WeaponSkinSelection::randomWeaopnR);
    maps.insert(GameBeginManager::instance->RandomMap);
    int level = menu.gm().onlineLevel;
    EXPECT_TRUE(level >= 1 && level <= 9) << level;
    if (seed == 1) {
      EXPECT_EQ(level, 1) << "the first opponent is a beginner";
    }
    levels.insert(level);
  }
  EXPECT_GE(weapons.size(), 4u);
  EXPECT_GE(maps.size(), 4u);
  EXPECT_GE(levels.size(), 3u);
}

// Escape during the search: the pause comes up over the overlay and its Resume takes a tap there, so
// the search (which waits on the game's clock) can go on. Nothing of the world's corner buttons is left
// under the overlay for a tap to reach.
TEST(OnlineDuel, APauseDuringTheSearchIsShownOverTheOverlayAndResumesIt) {
  OnlineFight fight;
  fight.steps(50);
  ASSERT_TRUE(fight.gm().homebtn);
  EXPECT_FALSE(fight.gm().homebtn->activeInHierarchy()) << "a tap on the overlay would reach the fight's <";
  PlatformEvent escape;
  escape.type = PlatformEventType::KeyPressed;
  escape.key = Key::Back;
  fight.engine.devices().handle(escape);
  fight.engine.runFrame(0.02);
  FightPause* paused = fight.engine.findBehaviour<FightPause>();
  ASSERT_TRUE(paused && paused->paused()) << "Escape does nothing while the HUD is off";
  FightPause& pause = *paused;

  GameObject& resume = pause.resumeButton->object();
  // Corners 0 and 2 lie diagonally opposite, so their average is the button's centre.
  auto corners = resume.get<RectTransform>()->worldCorners();
  Vec2 centre = ((corners[0] + corners[2]) * 0.5f).xy();
  // The raycast gives the topmost graphic at the point; if another canvas covered the pause panel,
  // its path would differ from the button's.
  Graphic* top = fight.engine.events().raycast(centre);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->object().path(), resume.path()) << "the pause panel lies under another canvas";
  fight.engine.events().pointerDown(0, centre);
  fight.engine.events().pointerUp(0, centre);
  fight.steps(1);
  EXPECT_FALSE(pause.paused());
  // Together with the steps before and after the pause this makes 1 + 50 + 1 + 210 = 262, past the
  // 250 that the search takes.
  fight.steps(5 * 50 - 40);  // the search's 5 s on the game's clock, the paused frame aside
  EXPECT_TRUE(fight.object("EnemyPlayer").activeInHierarchy()) << "the search goes on after the pause";
}

TEST(OnlineDuel, OtherFightsNeverShowTheOverlay) {
  MenuRig menu;
  menu.tap("Player1");
  menu.tap("Go");
  ASSERT_TRUE(menu.runUntilScene("duel"));
  menu.steps(1);
  EXPECT_FALSE(menu.object("OnlineOverlay").activeSelf());
  EXPECT_TRUE(menu.object("HUD").activeSelf());
  // The bar's object is present in other fights as well, so its identity part is what has to be
  // off.
  EXPECT_FALSE(menu.object("OnlineBar").findInChildren("Identity")->activeSelf());
  EXPECT_FALSE(menu.object("OnlineHome").activeSelf()) << "the fight's own < leaves other fights";
  EXPECT_TRUE(menu.gm().soundbtn->activeSelf());
}

}  // namespace
}  // namespace qv

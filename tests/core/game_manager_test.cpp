/*
 * Drives a real game manager through three bare scenes to check its stored skins, scene changes,
 * mode rules and menu input. Routing writes the settings, then loads the menu, whose builder
 * creates the manager. That manager outlives scene changes through its static instance, so a test
 * can keep a reference to it and read the choices after a load. Transitions count engine steps,
 * while key and pad presses are handed to the devices and read by the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/test_support.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/object.h"
#include "engine/settings.h"

namespace qv {
namespace {

// Boot (0), "Menu" (1) with its game manager, and a fight scene (2), as the routing expects.
struct Routing {
  Engine engine;
  // A negative argument leaves its setting unwritten, while 0 can still be stored. The settings go
  // in before the menu loads, because the manager takes its skin set from them when it starts.
  explicit Routing(int storedSkin = -1, float storedBest = -1) {
    Engine::resetStatics();
    if (storedSkin >= 0) engine.settings().setInt("skin", storedSkin);
    if (storedBest >= 0) engine.settings().setFloat("HighScore", storedBest);
    engine.addScene("Boot", [](Engine&) {});
    engine.addScene("Menu", [](Engine& e) {
      GameObject& home = e.create("Home");
      e.create("GameManager").add<GameManager>().home = &home;
    });
    engine.addScene("duel", [](Engine& e) { e.create("Arena"); });
    engine.loadScene("Menu");
    // By the end of this zero-length frame the menu stands and its manager has started, with no
    // time given to the clock.
    engine.runFrame(0);
  }
  // Runs before the engine member is destroyed, so the next test does not meet this one's manager
  // in the static instance.
  ~Routing() { Engine::resetStatics(); }
  GameManager& gm() { return *GameManager::instance; }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
};

TEST(GameManager, TheSurvivorGrantDependsOnTheStoredSkinSetAndBestScore) {
  struct Case {
    int skin;
    float best;
    // The best score must be above 5: with set 1, 5.0 leaves it at 1 and 5.01 brings the grant.
    // Set 3 stays 3 even with a best of 10.
    int expected;
  } cases[] = {{1, 5.0f, 1}, {1, 5.01f, GameManager::kSurvivorSkinGrant}, {3, 10.0f, 3}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("skin " + std::to_string(c.skin) + " best " + std::to_string(c.best));
    Routing r(c.skin, c.best);
    EXPECT_EQ(r.gm().SkinNumber, c.expected);
    // The grant lives in memory only until the next unlock.
    EXPECT_EQ(r.engine.settings().getInt("skin", 1), c.skin);
  }
}

TEST(GameManager, AnUnlockStoresTheSetInMemoryPlusTheNewBit) {
  Routing r(1, 9);
  r.gm().addSkinBit(4);
  // Bit 4 is worth 16. The stored 1 became the grant in memory at the start, and the unlock writes
  // that whole set, so the grant is now stored as well.
  EXPECT_EQ(r.engine.settings().getInt("skin"), GameManager::kSurvivorSkinGrant + 16);
  EXPECT_EQ(r.gm().SkinNumber, GameManager::kSurvivorSkinGrant + 16);
  r.gm().addSkinBit(4);  // already set: nothing changes
  EXPECT_EQ(r.engine.settings().getInt("skin"), GameManager::kSurvivorSkinGrant + 16);
}

TEST(GameManager, TheFightLoadsOnThe39thStepAfterGoWithTheScoresCleared) {
  Routing r;
  GameManager& gm = r.gm();
  // Set to values other than zero so that the clearing can be seen.
  gm.GaucheVictory = 2;
  gm.DroiteVictory = 1;
  gm.nombreParty = 3;
  gm.StartFightTransition();
  r.steps(38);
  EXPECT_EQ(r.engine.activeSceneName(), "Menu");
  r.steps(1);
  EXPECT_EQ(r.engine.activeSceneName(), "duel");
  // The manager made in the menu is still the one in charge, so gm remains valid after the load.
  EXPECT_EQ(GameManager::instance.get(), &gm);
  EXPECT_EQ(gm.GaucheVictory, 0);
  EXPECT_EQ(gm.DroiteVictory, 0);
  EXPECT_EQ(gm.nombreParty, 0);
  // The timer still stands at 1 in the step that loads the fight; the step after it brings it back
  // to idle.
  EXPECT_EQ(gm.TransitionTimerFight, 1);
  r.steps(1);
  EXPECT_EQ(gm.TransitionTimerFight, 0);
}

TEST(GameManager, HomeFromIdleLoadsTheMenuAtTheNextStepAndKeepsEveryChoice) {
  Routing r;
  GameManager& gm = r.gm();
  gm.setWeaponB(7);
  gm.map = 4;
  gm.skinColor2 = {1, 0, 0, 1};
  // Loading the scene directly starts no transition, so both timers are idle when Home is asked
  // for.
  r.engine.loadScene("duel");
  r.steps(1);
  gm.setMode(Mode::TerrainSurvival);
  ASSERT_TRUE(gm.StartHomeTransition());
  // The mode falls back at the call itself, one step before the menu loads.
  EXPECT_EQ(gm.mode(), Mode::Duel);
  r.steps(1);
  EXPECT_EQ(r.engine.activeSceneName(), "Menu");
  // The menu's new game manager removed itself; the first one kept the choices.
  r.steps(1);
  EXPECT_EQ(r.engine.findBehaviours<GameManager>().size(), 1u);
  EXPECT_EQ(GameManager::instance.get(), &gm);
  EXPECT_EQ(gm.weaponB, 7);
  // The static copy has to follow the member that setWeaponB changed.
  EXPECT_EQ(GameManager::weaponBcount, 7);
  EXPECT_EQ(gm.map, 4);
  EXPECT_EQ(gm.skinColor2, (Color{1, 0, 0, 1}));
}

TEST(GameManager, HomeWhileTheFightTimerRunsOnlyLogs) {
  Routing r;
  test::LogCapture log;
  GameManager& gm = r.gm();
  gm.StartFightTransition();
  // Set beforehand to show that a refused call leaves the manager's state alone.
  gm.CharCustomize = true;
  EXPECT_FALSE(gm.StartHomeTransition());
  EXPECT_TRUE(log.contains("Full BUG home"));
  EXPECT_EQ(gm.TransitionTimerHome, 0);
  EXPECT_TRUE(gm.CharCustomize);
}

TEST(GameManager, TheHomeButtonIsHiddenWhenTheMenuStarts) {
  Routing r;
  EXPECT_FALSE(r.engine.findAll("Home").front()->activeSelf());
}

// Entering a mode picks its rules whatever mode came before: nothing of the earlier one leaks.
TEST(GameManager, EveryModeTakesItsOwnRulesFromEveryEarlierMode) {
  constexpr Mode kModes[] = {Mode::Duel,          Mode::TwoPlayerDuel,   Mode::Campaign,
                             Mode::CoopCampaign,  Mode::KillCountSurvival, Mode::TerrainSurvival,
                             Mode::TwoPlayerTerrainSurvival, Mode::OnlineDuel};
  // One manager serves all 64 ordered pairs, a mode followed by itself included, so anything left
  // over from an earlier mode would carry on into the next check.
  Routing routing;
  for (Mode before : kModes)
    for (Mode after : kModes) {
      routing.gm().setMode(before);
      routing.gm().setMode(after);
      SCOPED_TRACE(std::string(modeName(before)) + " then " + modeName(after));
      EXPECT_EQ(routing.gm().mode(), after);
      // Compares addresses: a mode's rules are one shared object, not a copy made on entry.
      EXPECT_EQ(&routing.gm().rules(), &rulesFor(after));
      EXPECT_EQ(routing.gm().rules().mode(), after);
    }
}

TEST(GameManager, GoingHomeLeavesTerrainSurvivalForItsDuel) {
  Routing routing;
  routing.gm().setMode(Mode::TwoPlayerTerrainSurvival);
  ASSERT_TRUE(routing.gm().StartHomeTransition());
  // The number of players is kept: the two-player terrain leads to the two-player duel, not to
  // Duel.
  EXPECT_EQ(routing.gm().mode(), Mode::TwoPlayerDuel);
  EXPECT_FALSE(routing.gm().rules().onSurvivalTerrain());
}

// What the menu's hooks heard, for the key and pad test below.
struct Heard {
  // The hooks capture nothing and write to this static list, which outlives each Routing and must
  // be cleared before it is used.
  static inline std::vector<std::string> calls;
};

// Sends the press alone; nothing acts on it until the next runFrame.
void pressKey(Engine& engine, Key key) {
  PlatformEvent e;
  e.type = PlatformEventType::KeyPressed;
  e.key = key;
  engine.devices().handle(e);
}

TEST(GameManager, InTheMenuKeysAndPadButtonsReachTheMenusHooksAndEscapeQuitsOnlyWithoutOne) {
  Routing r;
  pressKey(r.engine, Key::Back);
  r.engine.runFrame(0);
  EXPECT_TRUE(r.engine.stopRequested()) << "no quit guard: Escape quits at once, as before";

  // Building a second Routing resets the statics, so from here the instance is this menu's
  // manager, although r still exists.
  Routing guarded;
  Heard::calls.clear();
  GameManager& gm = guarded.gm();
  gm.onNavigate = [](GameManager&, Vec2 d) { Heard::calls.push_back("move " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y))); };
  gm.onActivate = [](GameManager&) { Heard::calls.push_back("activate"); };
  gm.onBack = [](GameManager&) { Heard::calls.push_back("back"); };
  // Key::Character leaves no entry in the list, so five keys and three pad buttons make seven
  // calls.
  for (Key k : {Key::Up, Key::Left, Key::Enter, Key::Back, Key::Character}) pressKey(guarded.engine, k);
  PlatformEvent pad;
  pad.type = PlatformEventType::PadAdded;
  pad.pad = 1;
  guarded.engine.devices().handle(pad);
  pad.type = PlatformEventType::PadButtonDown;
  for (PadButton b : {PadButton::Down, PadButton::South, PadButton::Back}) {
    pad.button = b;
    guarded.engine.devices().handle(pad);
  }
  // A single frame delivers all the waiting presses, in the order they were sent.
  guarded.engine.runFrame(0);
  EXPECT_EQ(Heard::calls, (std::vector<std::string>{"move 0,1", "move -1,0", "activate", "back", "move 0,-1", "activate", "back"}));
  // With onBack set, Back goes to the hook instead of stopping the engine.
  EXPECT_FALSE(guarded.engine.stopRequested());

  // In the fight the presses are the fight's own.
  Heard::calls.clear();
  // The hooks are still set on the surviving manager, so an empty list shows that it ignores them
  // outside the menu.
  guarded.engine.loadScene("duel");
  guarded.engine.runFrame(0);
  pressKey(guarded.engine, Key::Back);
  guarded.engine.runFrame(0);
  EXPECT_TRUE(Heard::calls.empty());
  EXPECT_FALSE(guarded.engine.stopRequested());
}

}  // namespace
}  // namespace qv

/*
 * Builds a small menu scene, taps its buttons through checkTouch and checks what changed in the
 * GameManager, the panels and the switch sprites. Each test makes its own Menu, so state carries
 * over from tap to tap within a test but is set up afresh for the next. A tap calls the dispatcher
 * directly, with no engine step after it, so the assertions see what the call itself did. Tests
 * that need a special starting point write the GameManager fields before tapping.
 */
#include <gtest/gtest.h>

#include "tests/support/match.h"
#include "core/loadout_markers.h"
#include "core/menu_markers.h"
#include "core/screen_fades.h"
#include "core/visual_state.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "menu/touch_dispatch.h"

namespace qv {
namespace {

// A menu with a camera, one button per action under test, the panels and the switch sprites.
struct Menu {
  test::Match m;

  Menu()
      : m(
            [](Engine& e, GameManager&) {
              GameObject& camera = e.create("Main Camera");
              camera.setPosition({0, 0, -10});
              camera.add<Camera>(5.0f);
              // Captured by reference, so each button lands 1.5 to the right of the last: -8,
              // -6.5, -5 and so on to 2.5. A tap at one button's centre is therefore outside its
              // neighbour's 0.8 box.
              float x = -8;
              auto button = [&](const char* name, const char* tag) {
                GameObject& b = e.create(name);
                // Buttons left "Untagged" can be told apart only by object name, so renaming one
                // here changes what the dispatcher sees.
                b.setTag(tag);
                b.setPosition({x, 0, 0});
                b.add<BoxCollider2D>(Vec2{0.8f, 0.8f}).setTrigger(true);
                x += 1.5f;
              };
              button("AiLevel", "Untagged");
              button("Coeur1", "Untagged");
              button("Left Handed Option", "Untagged");
              button("Go", "Untagged");
              button("Home", "home");
              button("Son", "son");
              button("Player1", "Player1");
              button("Player2", "Player2");
              e.create("AiLevel_text").add<TextLabel>();
              for (const char* panel : {"MapSelection", "Player Droite", "Player Droite activation", "Titre"}) {
                GameObject& p = e.create(panel);
                p.add<MenuType>();
                // MapSelection alone starts closed, so a test can tell that an entry opened it and
                // closed the others.
                p.setActive(std::string(panel) != "MapSelection");
              }
              for (const char* sprite : {"Vie On", "Vie Off", "Lefty", "Righty"}) e.create(sprite).add<SpriteRenderer>();
              GameObject& fade = e.create("Fade");
              fade.add<TransitionScene>();
              // Fade and Flash start inactive; finding one active later shows that a tap started
              // it.
              fade.setActive(false);
              GameObject& flash = e.create("Flash");
              flash.add<transitionInScene>();
              flash.setActive(false);
            },
            "Menu") {
    m.steps(1);
  }

  // Projects the object's world position through the main camera, so the touch goes through screen
  // coordinates as a real one would. The depth is dropped to 0.
  void tap(const char* name) {
    Camera* camera = Camera::main(m.engine);
    Vec3 at = camera->worldToScreen(m.object(name).position());
    checkTouch(*m.gm, {at.x, at.y, 0});
  }
  GameManager& gm() { return *m.gm; }
  // Needs both an active object and a drawn one, so a switch sprite counts as off whichever way it
  // was hidden.
  bool on(const char* name) { return m.object(name).activeSelf() && isDrawn(m.object(name)); }
};

TEST(MenuTouch, AiLevelCyclesOneToNineWithItsTitle) {
  Menu menu;
  menu.tap("AiLevel");  // from the first 0
  EXPECT_EQ(menu.gm().AiLevel, 1);
  EXPECT_EQ(textOf(menu.m.object("AiLevel_text")), "Beginner");
  // Eight more taps take the level from 1 to 9; the next one wraps it to 1, not 0.
  for (int i = 0; i < 8; ++i) menu.tap("AiLevel");
  EXPECT_EQ(menu.gm().AiLevel, 9);
  EXPECT_EQ(menu.gm().player2Te, "Legend");
  menu.tap("AiLevel");
  EXPECT_EQ(menu.gm().AiLevel, 1);
  menu.gm().AiLevel = 12;  // only reachable from a bad value
  // 12 goes on to 13 instead of wrapping, and the title falls back to one built from the number.
  menu.tap("AiLevel");
  EXPECT_EQ(menu.gm().player2Te, "AI   Lvl13");
  EXPECT_TRUE(menu.gm().ResetMenuScreen);
}

TEST(MenuTouch, LifeBarsToggleWithTheirSwitchButNotInSurvival) {
  Menu menu;
  menu.tap("Coeur1");
  EXPECT_TRUE(menu.gm().HealthBar);
  EXPECT_TRUE(menu.on("Vie On"));
  EXPECT_FALSE(menu.on("Vie Off"));
  menu.tap("Coeur1");
  EXPECT_FALSE(menu.gm().HealthBar);
  EXPECT_TRUE(menu.on("Vie Off"));
  // The bars are off at this point, so a toggle that ignored the mode would turn them on and fail
  // the last check.
  menu.gm().setMode(Mode::TerrainSurvival);
  menu.tap("Coeur1");
  EXPECT_FALSE(menu.gm().HealthBar);
}

TEST(MenuTouch, OnePlayerEntryOpensTheMapScreenAgainstTheComputer) {
  Menu menu;
  menu.gm().setMode(Mode::KillCountSurvival);  // left over from the title's survival entry
  menu.tap("Player1");
  GameManager& gm = menu.gm();
  EXPECT_EQ(gm.mode(), Mode::Duel);
  EXPECT_EQ(gm.player2Te, "Beginner") << "the level it will play, 1 from the first 0";
  EXPECT_EQ(gm.AiLevel, 1);
  EXPECT_TRUE(gm.CharCustomize);
  EXPECT_EQ(gm.skinColor, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(menu.m.object("MapSelection").activeSelf());
  EXPECT_FALSE(menu.m.object("Player Droite").activeSelf());
  EXPECT_FALSE(menu.m.object("Player Droite activation").activeSelf());
  EXPECT_FALSE(menu.m.object("Titre").activeSelf());
  EXPECT_TRUE(menu.m.object("Flash").activeSelf());
}

// Unlike the one-player entry, this one must keep "Player Droite activation" open while the map
// screen appears.
TEST(MenuTouch, TwoPlayerEntryLeavesTheRedActivationPanelAlone) {
  Menu menu;
  menu.tap("Player2");
  EXPECT_EQ(menu.gm().mode(), Mode::TwoPlayerDuel);
  EXPECT_EQ(menu.gm().player2Te, "Player 2");
  EXPECT_TRUE(menu.m.object("Player Droite activation").activeSelf());
  EXPECT_TRUE(menu.m.object("MapSelection").activeSelf());
}

TEST(MenuTouch, EntriesWaitWhileATransitionRuns) {
  Menu menu;
  // A running countdown makes the entry do nothing.
  menu.gm().TransitionTimerHome = 5;
  menu.tap("Player1");
  EXPECT_FALSE(menu.gm().CharCustomize);
  menu.gm().setMode(Mode::TwoPlayerTerrainSurvival);
  // Home keeps the running 5 rather than restarting at its usual 2, yet it still turns the
  // two-player survival mode into the one-player one.
  menu.tap("Home");
  EXPECT_EQ(menu.gm().TransitionTimerHome, 5);
  EXPECT_EQ(menu.gm().mode(), Mode::TerrainSurvival);
}

TEST(MenuTouch, GoLaunchesTheFightAndForcesLifeBarsOnTheCage) {
  Menu menu;
  menu.gm().map = 22;
  menu.gm().CharCustomize = true;
  menu.tap("Go");
  EXPECT_EQ(menu.gm().TransitionTimerFight, 40);
  // Coeur1 was not tapped here, so Go itself switched the bars on for map 22.
  EXPECT_TRUE(menu.gm().HealthBar);
  EXPECT_FALSE(menu.gm().CharCustomize);
  EXPECT_TRUE(menu.m.object("Fade").activeSelf());
}

TEST(MenuTouch, GoRefusesWhileALockedAccessoryIsShown) {
  Menu menu;
  GameObject& preview = menu.m.engine.create("Crown");
  preview.add<SpriteRenderer>();
  preview.add<skin>();
  preview.add<SkinRouge>().Accessible = false;
  menu.tap("Go");
  EXPECT_EQ(menu.gm().TransitionTimerFight, 0);
  EXPECT_EQ(menu.gm().txt, "Sorry, Object is Locked!!");
  // The accessory stays locked and its object active; only the drawing changes, which is enough to
  // let Go start the 40 count.
  setDrawn(preview, false);  // hidden previews do not count
  menu.tap("Go");
  EXPECT_EQ(menu.gm().TransitionTimerFight, 40);
}

TEST(MenuTouch, LeftHandedOptionRedrawsTheBadgeAtOnce) {
  Menu menu;
  menu.tap("Player1");
  GameManager& gm = menu.gm();
  // Compared with the earlier value, so the test holds whichever hand is the default.
  bool before = gm.LeftUser;
  menu.tap("Left Handed Option");
  EXPECT_NE(gm.LeftUser, before);
  EXPECT_EQ(menu.on("Lefty"), gm.LeftUser);
  EXPECT_EQ(menu.on("Righty"), !gm.LeftUser);
  EXPECT_FALSE(gm.ResetMenuScreen);
}

TEST(MenuTouch, HomeAndSoundTags) {
  Menu menu;
  menu.tap("Home");
  EXPECT_EQ(menu.gm().TransitionTimerHome, 2);
  menu.gm().VolumeMax = 1;
  // Starting at VolumeMax, the first tap mutes to 0 and the second brings back 1.
  menu.gm().Volume = 1;
  menu.tap("Son");
  EXPECT_EQ(menu.gm().Volume, 0);
  menu.tap("Son");
  EXPECT_EQ(menu.gm().Volume, 1);
}

}  // namespace
}  // namespace qv

/*
 * Checks that menu choices pass from one run to the next through the stored settings. Each run is
 * a MenuRig: integers are read out of the first rig's settings, that rig is destroyed, and a
 * second one starts with them already stored. The remaining cases start with prepared settings: a
 * quick start must leave the remembered choices alone, and unusable values must give way to
 * defaults.
 */
#include <gtest/gtest.h>

#include "../support/menu_rig.h"
#include "core/quick_start.h"
#include "engine/log.h"
#include "tests/support/log_guard.h"

namespace qv {
namespace {

using test::MenuRig;

TEST(MenuMemory, ChoicesComeBackInTheNextRun) {
  // Outlives the inner block, so the first rig is gone before the second starts. A key that was
  // not stored is recorded as -1.
  std::map<std::string, int> kept;
  {
    MenuRig first;
    first.tap("Player1");
    first.tap("map+");
    first.tap("AiLevel");
    first.tap("Coeur1");
    first.tap("Left Handed Option");
    first.gm().setWeaponB(14);
    first.gm().setAccesorieB(3);
    first.tap("CUSTOMISE");
    first.tap("COLOURS");
    // Child 1 is the colour with index 1, the 0.8 grey expected in the second run. It is clicked
    // through its Button, not by a tap on the screen.
    first.object("Colours").child(1)->get<Button>()->click();
    first.steps(1);
    for (const char* key : {"menu.mode", "menu.map", "menu.aiLevel", "menu.weaponBlue", "menu.accessoryBlue",
                            "menu.colourBlue", "menu.lifeBars", "menu.leftHanded", "menu.sound"})
      kept[key] = first.engine.settings().getInt(key, -1);
  }
  MenuRig second(true, [&](Settings& stored) {
    for (auto& [key, value] : kept) stored.setInt(key, value);
  });
  GameManager& gm = second.gm();
  EXPECT_EQ(gm.mode(), Mode::Duel);
  // Default map 21 plus one tap on map+ gives 22; likewise one tap moves the computer level from 1
  // to 2.
  EXPECT_EQ(gm.map, 22);
  EXPECT_EQ(gm.AiLevel, 2);
  EXPECT_EQ(gm.weaponB, 14);
  EXPECT_EQ(GameManager::skinBcount, 3);
  EXPECT_EQ(gm.player1Skin, 1);
  EXPECT_EQ(gm.skinColor, (Color{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_TRUE(gm.HealthBar);
  EXPECT_FALSE(gm.LeftUser);
  EXPECT_EQ(gm.Volume, gm.VolumeMax);
  second.tap("Player1");
  EXPECT_EQ(gm.skinColor, (Color{0.8f, 0.8f, 0.8f, 1})) << "the mode entry keeps the chosen colour";
}

// A fresh install and every later launch with its settings show the same two colours, and the sides
// never look alike until a player makes them so.
TEST(MenuMemory, ColoursAfterARestartAreTheFirstRunsOnes) {
  for (const char* entry : {"Player1", "Player2", "Fight"}) {
    std::map<std::string, int> kept;
    Color blue, red;
    {
      MenuRig first;
      ASSERT_TRUE(first.tap(entry)) << entry;
      blue = first.gm().skinColor;
      red = first.gm().skinColor2;
      for (const char* key : {"menu.colourBlue", "menu.colourRed", "menu.mode"})
        kept[key] = first.engine.settings().getInt(key, -1);
    }
    EXPECT_NE(blue, red) << entry;
    MenuRig second(true, [&](Settings& stored) {
      for (auto& [key, value] : kept) stored.setInt(key, value);
    });
    ASSERT_TRUE(second.tap(entry)) << entry;
    EXPECT_EQ(second.gm().skinColor, blue) << entry;
    EXPECT_EQ(second.gm().skinColor2, red) << entry;
  }
}

// A run started straight into a fight (--start) plays the choices it was given; the player's remembered
// ones are left as they were, for the next ordinary launch.
TEST(MenuMemory, AQuickStartLeavesTheRememberedChoicesAlone) {
  MenuRig menu(true, [](Settings& stored) {
    stored.setInt("menu.mode", static_cast<int>(Mode::Duel));
    stored.setInt("menu.map", 3);
    // Set in the same callback as the stored choices, so both are in place when the menu starts. A
    // failed ASSERT here returns from the callback, not from the test.
    QuickStart quick;
    quick.start = "survival";
    quick.aiLevel = 7;
    ASSERT_TRUE(setQuickStart(quick));
  });
  ASSERT_TRUE(menu.runUntilScene("duel"));
  EXPECT_EQ(menu.gm().mode(), Mode::TerrainSurvival);
  menu.steps(5);
  // Returning to the menu gives it the chance to store the survival run's choices, so the settings
  // are read after that.
  ASSERT_TRUE(menu.gm().StartHomeTransition());
  ASSERT_TRUE(menu.runUntilScene("Menu"));
  menu.steps(3);
  Settings& stored = menu.engine.settings();
  EXPECT_EQ(stored.getInt("menu.mode", -1), static_cast<int>(Mode::Duel));
  EXPECT_EQ(stored.getInt("menu.map", -1), 3);
  // No level was stored beforehand, so the missing key shows that the quick start's 7 was not
  // written either.
  EXPECT_FALSE(stored.hasKey("menu.aiLevel"));
}

TEST(MenuMemory, UnusableValuesFallBackToDefaultsWithOneLine) {
  std::vector<std::string> lines;
  // The sink keeps a reference to lines, so it must not stay installed after this test ends.
  setLogSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  MenuRig menu(true, [](Settings& stored) {
    stored.setInt("menu.map", 77);
    stored.setString("menu.weaponBlue", "sword");
    stored.setInt("menu.aiLevel", 4);
  });
  test::restoreLogGuard();
  GameManager& gm = menu.gm();
  EXPECT_EQ(gm.map, 21);
  EXPECT_EQ(gm.weaponB, GameManager::kDefaultWeapon);
  EXPECT_EQ(gm.AiLevel, 4);
  // Both bad keys must be named in one shared line. Level 4 is usable and survives beside them.
  int mentions = 0;
  for (const std::string& line : lines)
    if (line.find("menu choices") != std::string::npos) {
      ++mentions;
      EXPECT_NE(line.find("menu.map"), std::string::npos);
      EXPECT_NE(line.find("menu.weaponBlue"), std::string::npos);
    }
  EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace qv

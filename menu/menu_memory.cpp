/*
 * Moves the player's menu choices between the game manager and the stored settings through one
 * table, whose rows pair a key and its allowed range with a function that reads the field and one
 * that writes it. Loading applies only values that are present and in range and leaves the game
 * manager's own value otherwise; saving walks the same rows the other way. The load has to come
 * before the first save, or the game manager's defaults would overwrite what was stored.
 */
#include "menu/menu_memory.h"

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/arena_table.h"
#include "core/loadout.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "menu/fighter_colours.h"

namespace qv {

namespace {

// A choice stored as an integer in [lo, hi].
struct Choice {
  const char* key;
  int lo, hi;
  // Plain function pointers: the table's lambdas convert to them because they capture nothing, so
  // the game manager is passed in on each call.
  int (*read)(const GameManager&);
  void (*write)(GameManager&, int);
};

int flag(bool b) { return b ? 1 : 0; }

// Built on the first call and shared by load and save, so both pick up a new row. Bounds are
// inclusive; the weapons run to kAllWeaponCount itself because 0 stands for random. Sound is kept
// only as on or off: a Volume between 0 and VolumeMax is stored as 1 and comes back as VolumeMax.
const std::vector<Choice>& choices() {
  static const std::vector<Choice> all = {
      // A survival is remembered as the duel it leaves as.
      {"menu.mode", 0, kModeCount - 1, [](const GameManager& gm) { return static_cast<int>(gm.mode()); },
       [](GameManager& gm, int v) { gm.setMode(rulesFor(static_cast<Mode>(v)).modeAfterHome()); }},
      {"menu.map", 0, maps::kCount - 1, [](const GameManager& gm) { return gm.map; }, [](GameManager& gm, int v) { gm.map = v; }},
      {"menu.aiLevel", 0, 9, [](const GameManager& gm) { return gm.AiLevel; }, [](GameManager& gm, int v) { gm.AiLevel = v; }},
      {"menu.weaponBlue", 0, kAllWeaponCount, [](const GameManager& gm) { return gm.weaponB; }, [](GameManager& gm, int v) { gm.setWeaponB(v); }},
      {"menu.weaponRed", 0, kAllWeaponCount, [](const GameManager& gm) { return gm.weaponR; }, [](GameManager& gm, int v) { gm.weaponR = v; }},
      {"menu.colourBlue", 0, kFighterColourCount - 1, [](const GameManager& gm) { return gm.player1Skin; },
       [](GameManager& gm, int v) { setBlueColour(gm, v); }},
      {"menu.colourRed", 0, kFighterColourCount - 1, [](const GameManager& gm) { return gm.player2Skin; },
       [](GameManager& gm, int v) { setRedColour(gm, v); }},
      {"menu.accessoryBlue", 0, 29, [](const GameManager& gm) { return gm.AccesorieB; },
       [](GameManager& gm, int v) { gm.setAccesorieB(v); }},
      {"menu.accessoryRed", 0, 29, [](const GameManager& gm) { return gm.AccesorieR; },
       [](GameManager& gm, int v) { gm.AccesorieR = v; }},
      {"menu.lifeBars", 0, 1, [](const GameManager& gm) { return flag(gm.HealthBar); },
       [](GameManager& gm, int v) { gm.HealthBar = v == 1; }},
      {"menu.outlineBlue", 0, 1, [](const GameManager& gm) { return flag(gm.Outline1); },
       [](GameManager& gm, int v) { gm.Outline1 = v == 1; }},
      {"menu.outlineRed", 0, 1, [](const GameManager& gm) { return flag(gm.Outline2); },
       [](GameManager& gm, int v) { gm.Outline2 = v == 1; }},
      {"menu.leftHanded", 0, 1, [](const GameManager& gm) { return flag(gm.LeftUser); },
       [](GameManager& gm, int v) { gm.LeftUser = v == 1; }},
      {"menu.randomSame", 0, 1, [](const GameManager& gm) { return flag(gm.RandomSameWeapon); },
       [](GameManager& gm, int v) { gm.RandomSameWeapon = v == 1; }},
      {"menu.sound", 0, 1, [](const GameManager& gm) { return flag(gm.Volume > 0); },
       [](GameManager& gm, int v) { gm.Volume = v == 1 ? gm.VolumeMax : 0; }},
  };
  return all;
}

// Lies below every lo in the table (all are 0), so if getInt hands this fallback back, the range
// check lists the key as bad and nothing is written.
constexpr int kUnreadable = -2147483647;

}  // namespace

void loadMenuChoices(GameManager& gm) {
  Settings& stored = gm.engine().settings();
  std::string missing, bad;
  for (const Choice& c : choices()) {
    if (!stored.hasKey(c.key)) {
      missing += missing.empty() ? c.key : std::string(", ") + c.key;
      continue;
    }
    int value = stored.getInt(c.key, kUnreadable);
    if (value < c.lo || value > c.hi) {
      bad += bad.empty() ? c.key : std::string(", ") + c.key;
      continue;
    }
    c.write(gm, value);
  }
  // One line at most: a bad value makes it a warning that also carries the missing keys, while
  // missing keys alone, as on a first run, are only information.
  if (!bad.empty())
    logWarning("menu choices: unusable stored " + bad + (missing.empty() ? "" : "; none stored for " + missing) +
               "; defaults used");
  else if (!missing.empty())
    logInfo("menu choices: none stored for " + missing + "; defaults used");
}

void saveMenuChoices(GameManager& gm) {
  Settings& stored = gm.engine().settings();
  for (const Choice& c : choices()) stored.setInt(c.key, c.read(gm));
}

}  // namespace qv

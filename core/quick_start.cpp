/*
 * Carries start choices from setQuickStart to the next game manager through one pending slot.
 * setQuickStart checks and stores them; applyQuickStart takes them out, copies the given ones over
 * the manager's settings and starts the transition. Between the two, -1 means "leave the manager's
 * setting alone", both for values never given and for those dropped by a check.
 */
#include "core/quick_start.h"

#include <optional>

#include "core/arena_table.h"
#include "core/campaign_levels.h"
#include "core/game_manager.h"
#include "core/loadout.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace qv {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
std::optional<QuickStart>& pending() {
  static std::optional<QuickStart> choices;
  return choices;
}

const bool kResetRegistered = (Engine::registerStaticReset([] { pending().reset(); }), true);

// Keeps `value` when it lies in [lo, hi] or was not given; otherwise reports it and drops it.
bool checkRange(int& value, int lo, int hi, const char* what) {
  if (value == -1 || (value >= lo && value <= hi)) return true;
  logWarning(std::string("quick start: ") + what + " " + std::to_string(value) + " is outside " +
             std::to_string(lo) + ".." + std::to_string(hi) + "; the menu's choice stays");
  // Back to "not given", so applyQuickStart skips this setting.
  value = -1;
  return false;
}

}  // namespace

std::optional<Mode> quickStartMode(const std::string& start) {
  if (start == "duel") return Mode::Duel;
  if (start == "two-players") return Mode::TwoPlayerDuel;
  if (start == "survival") return Mode::TerrainSurvival;
  if (start == "two-player-survival") return Mode::TwoPlayerTerrainSurvival;
  if (start == "campaign") return Mode::Campaign;
  if (start == "coop") return Mode::CoopCampaign;
  if (start == "kills") return Mode::KillCountSurvival;
  if (start == "online") return Mode::OnlineDuel;
  return std::nullopt;
}

bool setQuickStart(const QuickStart& choices) {
  (void)kResetRegistered;
  if (choices.start.empty()) {
    pending().reset();
    return true;
  }
  if (!quickStartMode(choices.start)) {
    logWarning("quick start: unknown mode '" + choices.start +
               "' (duel, two-players, survival, two-player-survival, campaign, coop, kills or online); starting at the menu");
    pending().reset();
    return false;
  }
  QuickStart checked = choices;
  bool ok = checkRange(checked.aiLevel, 1, 9, "AI level");
  // &= evaluates its right side even after a failure, where && would stop. With AI level 12 and
  // map 40, both are reported and dropped, the mode is still stored, and the result is false.
  ok &= checkRange(checked.weaponBlue, 0, kAllWeaponCount, "Blue weapon");
  ok &= checkRange(checked.weaponRed, 0, kAllWeaponCount, "Red weapon");
  ok &= checkRange(checked.map, 0, maps::kCount - 1, "map");
  ok &= checkRange(checked.lifeBars, 0, 1, "life bars");
  ok &= checkRange(checked.leftHanded, 0, 1, "left-handed");
  ok &= checkRange(checked.level, 1, campaign::kLevels, "campaign level");
  pending() = checked;
  return ok;
}

bool quickStartPending() { return pending().has_value(); }

bool applyQuickStart(GameManager& gm) {
  if (!pending()) return false;
  QuickStart c = *pending();
  // Emptied before anything is applied, so the choices serve one game manager and a later one
  // finds nothing pending.
  pending().reset();

  // The optional holds a mode here, because setQuickStart stores only a start that quickStartMode
  // recognises. The mode goes first since the rules asked below depend on it.
  gm.setMode(*quickStartMode(c.start));
  // The fight's "<", as every mode entry of the title shows it.
  if (gm.home) gm.home->setActive(true);
  if (gm.rules().humanPlayers() == 2) gm.player2Te = "Player 2";
  if (c.aiLevel != -1) gm.AiLevel = c.aiLevel;
  if (c.weaponBlue != -1) gm.setWeaponB(c.weaponBlue);
  if (c.weaponRed != -1) gm.weaponR = c.weaponRed;
  if (c.map != -1) gm.map = c.map;
  if (c.lifeBars != -1) gm.HealthBar = c.lifeBars == 1;
  if (c.leftHanded != -1) gm.LeftUser = c.leftHanded == 1;
  // A quick start may open any level: it is how the later levels are tried and tested.
  if (c.level != -1) campaign::selectedLevel = c.level;
  gm.StartFightTransition();
  logInfo("quick start: " + c.start);
  return true;
}

}  // namespace qv

/*
 * Fixes the names and parameter texts of the game's events, then passes them to reportEvent.
 */
#include "services/analytics_events.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "services/analytics.h"

namespace qv {

// The stored flag is 1 once the event was reported, so later visits return early, in later runs
// too.
void reportFirstTime(Engine& engine, const char* storedKey, const char* where) {
  Settings& stored = engine.settings();
  if (stored.getInt(storedKey, 0) == 1) return;
  stored.setInt(storedKey, 1);
  reportEvent("First_Time_Event", where);
}

void reportLevelStart(int level, bool coop) {
  reportEvent(coop ? "Level_Start_MultiPlayer" : "Level_Start", std::to_string(level));
}
void reportLevelWin(int level, bool coop) {
  reportEvent(coop ? "Level_Win_Multiplayer" : "Level_Win", std::to_string(level));
}
void reportLevelFailed(int level, bool coop) {
  reportEvent(coop ? "Level_Failed_MultiPlayer" : "Level_Failed", std::to_string(level));
}
void reportSurvivalStart() { reportEvent("Survival"); }
// Twelve kills give the parameter "Kills_By_Users= 12".
void reportSurvivalFailed(int kills) { reportEvent("SurvivalFailed", "Kills_By_Users= " + std::to_string(kills)); }

}  // namespace qv

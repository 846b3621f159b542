#include "services/analytics_events.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "menu/level_screen.h"
#include "services/analytics.h"

namespace qv {

namespace {

bool campaign(Mode mode) { return mode == Mode::Campaign || mode == Mode::CoopCampaign; }
bool coop(Mode mode) { return mode == Mode::CoopCampaign; }

}  // namespace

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
void reportSurvivalFailed(int kills) { reportEvent("SurvivalFailed", "Kills_By_Users= " + std::to_string(kills)); }

void reportFightStart(GameManager& gm) {
  Mode mode = gm.mode();
  bool killCount = mode == Mode::KillCountSurvival;
  if (!campaign(mode) && !killCount) return;
  reportFirstTime(gm.engine(), "GamePlay", "GamePlay_Scene");
  if (killCount)
    reportSurvivalStart();
  else
    reportLevelStart(LevelSelector::LevelselNum, coop(mode));
}

void reportFightEnd(const GameManager& gm, bool won) {
  Mode mode = gm.mode();
  if (mode == Mode::KillCountSurvival && !won) reportSurvivalFailed(GameManager::countkills);
  if (!campaign(mode)) return;
  if (won)
    reportLevelWin(LevelSelector::LevelselNum, coop(mode));
  else
    reportLevelFailed(LevelSelector::LevelselNum, coop(mode));
}

void FightStartReport::start() {
  if (GameManager* gm = GameManager::instance.get()) reportFightStart(*gm);
}

void FightEndReport::onEnable() {
  if (GameManager* gm = GameManager::instance.get()) reportFightEnd(*gm, won);
}

}  // namespace qv

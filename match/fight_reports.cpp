#include "match/fight_reports.h"

#include "core/game_manager.h"
#include "services/analytics_events.h"

namespace qv {

namespace {

bool campaign(Mode mode) { return mode == Mode::Campaign || mode == Mode::CoopCampaign; }
int levelOf(LevelNumber level) { return level ? level() : 1; }

}  // namespace

void reportFightStart(GameManager& gm, int level) {
  Mode mode = gm.mode();
  bool killCount = mode == Mode::KillCountSurvival;
  if (!campaign(mode) && !killCount) return;
  reportFirstTime(gm.engine(), "GamePlay", "GamePlay_Scene");
  if (killCount)
    reportSurvivalStart();
  else
    reportLevelStart(level, mode == Mode::CoopCampaign);
}

void reportFightEnd(const GameManager& gm, bool won, int level) {
  Mode mode = gm.mode();
  if (mode == Mode::KillCountSurvival && !won) reportSurvivalFailed(GameManager::countkills);
  if (!campaign(mode)) return;
  bool coop = mode == Mode::CoopCampaign;
  if (won)
    reportLevelWin(level, coop);
  else
    reportLevelFailed(level, coop);
}

void FightStartReport::start() {
  if (GameManager* gm = GameManager::instance.get()) reportFightStart(*gm, levelOf(level));
}

void FightEndReport::onEnable() {
  if (GameManager* gm = GameManager::instance.get()) reportFightEnd(*gm, won, levelOf(level));
}

}  // namespace qv

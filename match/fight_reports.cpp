/*
 * Turns a fight's start and end into analytics events, chosen by the mode's rules. The two
 * behaviours only supply the moment, the level and the result, and do nothing without a
 * GameManager.
 */
#include "match/fight_reports.h"

#include "core/game_manager.h"
#include "services/analytics_events.h"

namespace qv {

namespace {

// With no reader set, the level is reported as 1.
int levelOf(LevelNumber level) { return level ? level() : 1; }

}  // namespace

void reportFightStart(GameManager& gm, int level) {
  const ModeRules& rules = gm.rules();
  FightEvents events = rules.fightEvents();
  if (events == FightEvents::None) return;
  reportFirstTime(gm.engine(), "GamePlay", "GamePlay_Scene");
  if (events == FightEvents::KillCount)
    reportSurvivalStart();
  else
    reportLevelStart(level, rules.partnerJoinsBlue());
}

void reportFightEnd(const GameManager& gm, bool won, int level) {
  const ModeRules& rules = gm.rules();
  // A kill-count survival reports its end only when lost; the next test then stops it before the
  // level events.
  if (rules.fightEvents() == FightEvents::KillCount && !won) reportSurvivalFailed(GameManager::countkills);
  if (rules.fightEvents() != FightEvents::Level) return;
  bool coop = rules.partnerJoinsBlue();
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

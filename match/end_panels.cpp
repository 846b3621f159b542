/*
 * Drives the two end panels from the moment they are switched on. Opening a panel hides the listed
 * objects and times its ad card; the lose panel then asks the mode's rules which screen to show
 * and whether to replay unasked. The constructors bind method names to calls, which is how a
 * delayed invoke finds "replay" or "showAd".
 */
#include "match/end_panels.h"

#include <string>

#include "core/campaign_levels.h"
#include "core/game_manager.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace qv {

namespace {

void replayFight(Engine& engine) {
  // The kill count is static and belongs to no scene object, so it is zeroed by hand before the
  // load.
  GameManager::countkills = 0;
  engine.loadScene(GameManager::kFightScene);
}

void hideAll(std::vector<Ref<GameObject>>& objects) {
  for (Ref<GameObject>& o : objects)
    if (o) o->setActive(false);
}

void showLater(Behaviour& panel, const Ref<GameObject>& adCard) {
  if (adCard) panel.invoke("showAd", kEndPanelAdAfter);
}

void switchOn(Ref<GameObject>& adCard) {
  if (adCard) adCard->setActive(true);
}

}  // namespace

LosePanelScript::LosePanelScript() {
  bind("replay", [this] { replay(); });
  bind("home", [this] { home(); });
  bind("showAd", [this] { showAd(); });
}

void LosePanelScript::onEnable() {
  // Leaves before anything is hidden or timed, so a fall after a win starts neither the ad nor a
  // replay.
  if (fightWon) {
    object().setActive(false);
    return;
  }
  hideAll(HideWhenShown);
  // Timed ahead of the kill-count branch, which returns early.
  showLater(*this, adCard);
  const ModeRules& rules = rulesOf(GameManager::instance.get());
  if (rules.losePanelShowsKills()) {
    logInfo("SurvivalFailed: Kills_By_Users= " + std::to_string(GameManager::countkills));
    if (survivalPanel) {
      survivalPanel->setActive(true);
      if (survivalPanel->childCount() > 0) setText(*survivalPanel->child(0), "Kills : " + std::to_string(GameManager::countkills));
    }
    return;
  }
  // A campaign level starts again by itself; a duel or a terrain survival waits for the buttons.
  if (rules.replaysAfterLoss()) {
    // Due after 1 second, ahead of the ad card's 2.5.
    invoke("replay", kReplayAfter);
    // The defeat screen's score line tells which level is played again.
    if (unsurvivalPanel)
      unsurvivalPanel->visit([](GameObject& o) {
        if (o.name() == "Score") setText(o, "LEVEL " + std::to_string(campaign::levelPlayed()) + " FAILED");
      });
  }
  if (unsurvivalPanel) unsurvivalPanel->setActive(true);
}

void LosePanelScript::replay() { replayFight(engine()); }

void LosePanelScript::home() { goHome(engine()); }

void LosePanelScript::showAd() { switchOn(adCard); }

DuelWinPanel::DuelWinPanel() {
  bind("replay", [this] { replay(); });
  bind("home", [this] { home(); });
  bind("showAd", [this] { showAd(); });
}

void DuelWinPanel::onEnable() {
  hideAll(HideWhenShown);
  showLater(*this, adCard);
}

void DuelWinPanel::showAd() { switchOn(adCard); }

void DuelWinPanel::replay() { replayFight(engine()); }

void DuelWinPanel::home() { goHome(engine()); }

}  // namespace qv

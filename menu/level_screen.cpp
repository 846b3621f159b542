/*
 * Prepares the level canvas as it opens and launches the chosen level. Each LevelLockSystem paints
 * its own button from the campaign's unlock state, and levelChange checks that state again before
 * it stores the level and calls gobtn.
 */
#include "menu/level_screen.h"

#include <string>

#include "core/game_manager.h"
#include "core/mode_rules.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/settings.h"
#include "engine/ui/button.h"
#include "menu/menu_buttons.h"
#include "menu/menu_sounds.h"
#include "services/analytics_events.h"

namespace qv {

// Bound to the campaign's own variable, so a write through either name changes both.
int& LevelSelector::LevelselNum = campaign::selectedLevel;

void LevelSelector::onEnable() {
  reportFirstTime(engine(), "MapSelection", "MapSelection_Scene");
  // The screen is titled by the mode it opens for: CAMPAIGN, CO-OP.
  if (GameObject* title = object().findInChildren("Title"))
    setText(*title, rulesOf(GameManager::instance.get()).menuTitle());
}

bool levelUnlocked(Engine& engine, int level) { return campaign::levelUnlocked(engine, level); }

void levelChange(GameManager& gm, int level) {
  if (level < 1 || level > kCampaignLevels || !levelUnlocked(gm.engine(), level)) {
    wrong(gm.engine());
    return;
  }
  // Stored before gobtn runs, and it stays stored even when gobtn declines to start.
  LevelSelector::LevelselNum = level;
  gobtn(gm);
}

bool LevelLockSystem::locked() const { return !levelUnlocked(engine(), Levelnumber); }

void LevelLockSystem::onEnable() {
  // Read once, so tint, lock and interactable agree. A button with fewer children is painted as
  // far as it goes.
  bool isLocked = locked();
  GameObject& button = object();
  if (button.childCount() > 2) setText(*button.child(2), "LEVEL " + std::to_string(Levelnumber));
  if (button.childCount() > 0 && unlockImg.size() >= 2) setTint(*button.child(0), unlockImg[isLocked ? 0 : 1]);
  if (button.childCount() > 1) button.child(1)->setActive(isLocked);
  if (auto* b = button.get<Button>()) b->interactable = !isLocked;
}

void LevelBackground::onEnable() {
  for (GameObject* o : engine().findAll("levelbackground")) bgsprite = o;
}

}  // namespace qv

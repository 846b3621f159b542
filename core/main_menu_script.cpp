/*
 * Puts the menu in its opening state in one pass, skipping any object, component or shape that is
 * absent.
 */
#include "core/main_menu_script.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace qv {

void MainMenuScript::awake() {
  if (survivalBtn) {
    if (auto* image = survivalBtn->get<Image>(); image && !btnsSurvival.empty()) image->shape = btnsSurvival[0];
    if (auto* button = survivalBtn->get<Button>()) {
      button->interactable = true;
      button->setEnabled(true);
    }
  }
  GameObject* gm = engine().find("GameManager");
  // Stays null when the scene has no such object, so readers must check it.
  gmScript = gm ? gm->get<GameManager>() : nullptr;
  if (panel1) panel1->setActive(false);
}

}  // namespace qv

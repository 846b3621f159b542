/*
 * Looks panels up by name and acts only on objects that carry MenuType, so another scene object
 * sharing a panel's name is left alone.
 */
#include "menu/menu_panels.h"

#include "core/menu_markers.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace qv {

void setPanel(Engine& engine, std::string_view name, bool on) {
  for (GameObject* panel : engine.findAll(name))
    if (panel->get<MenuType>()) panel->setActive(on);
}

GameObject* firstPanel(Engine& engine, std::string_view name) {
  for (GameObject* panel : engine.findAll(name))
    if (panel->get<MenuType>()) return panel;
  return nullptr;
}

// Being active itself is not enough: a panel under an inactive parent counts as not shown.
bool panelShown(Engine& engine, std::string_view name) {
  for (GameObject* panel : engine.findAll(name))
    if (panel->get<MenuType>() && panel->activeInHierarchy()) return true;
  return false;
}

}  // namespace qv

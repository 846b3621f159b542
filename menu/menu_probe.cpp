/*
 * Builds a JSON snapshot of the menu for the run trace, reading the scene and the game manager
 * without changing either. Registration hands the trace a callback, and the snapshot is taken
 * afresh whenever that callback runs.
 */
#include "menu/menu_probe.h"

#include "core/game_manager.h"
#include "core/menu_markers.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/object.h"
#include "menu/menu_refresh.h"

namespace qv {

nlohmann::ordered_json menuProbe(Engine& engine) {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return nullptr;
  nlohmann::ordered_json panels = nlohmann::ordered_json::array();
  for (MenuType* panel : engine.findBehaviours<MenuType>()) panels.push_back(panel->object().name());
  // A name is added once per active object, so two active objects of the same name give two
  // entries.
  for (const char* canvas : {"TitleCanvas", "LevelCanvas", "ItemCanvas", "PrivacyPanel", "QuitGuard"})
    for (GameObject* o : engine.findAll(canvas))
      if (o->activeInHierarchy()) panels.push_back(canvas);
  nlohmann::ordered_json locks = nlohmann::ordered_json::array();
  for (const char* lock : {"Verrou Bleu", "Verrou Rouge"})
    for (GameObject* o : engine.findAll(lock))
      if (o->activeInHierarchy()) locks.push_back(lock);
  // The text in txt is reported only while the toast is up; otherwise the field is null, so an old
  // message does not linger in the trace.
  bool toastShown = gm->totaster && gm->totaster->activeInHierarchy();
  return {
      {"panels", panels},
      {"mode", modeName(gm->mode())},
      {"map", gm->map},
      {"weapons", {gm->weaponB, gm->weaponR}},
      {"colours", {gm->player1Skin, gm->player2Skin}},
      {"accessories", {gm->AccesorieB, gm->AccesorieR}},
      {"locks", locks},
      {"toast", toastShown ? nlohmann::ordered_json(gm->txt) : nlohmann::ordered_json(nullptr)},
  };
}

void addMenuProbe() {
  // The engine is looked up when the probe runs, not captured here, so a missing engine gives
  // null.
  traceProbes().add("menu", []() -> nlohmann::ordered_json {
    Engine* engine = Engine::current();
    return engine ? menuProbe(*engine) : nullptr;
  });
}

}  // namespace qv

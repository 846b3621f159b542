/*
 * Gives the engine its splash, menu and duel scenes and registers the probes; a separate check
 * counts expected objects that the engine cannot find.
 */
#include "content/duel_probes.h"
#include "content/scenes.h"
#include "core/game_probe.h"
#include "engine/log.h"
#include "fighter/fighter_probes.h"
#include "menu/menu_probe.h"

namespace qv {

void addGameScenes(Engine& engine) {
  engine.addScene(kSplashScene, buildSplashScene);
  engine.addScene(kMenuScene, buildMenuScene);
  engine.addScene(kDuelScene, duelScene());
  addGameManagerProbe();
  addMenuProbe();
  addFighterProbes();
  addDuelProbes();  // extends "fighters" with life and weapons, adds the sword, end of fight and camera
}

// Returns 0 when every name is found; a missing name listed twice is logged and counted twice.
// `scene` only labels the log line.
int reportMissingObjects(const Engine& engine, std::string_view scene, const std::vector<const char*>& names) {
  int missing = 0;
  for (const char* name : names) {
    if (!engine.findAll(name).empty()) continue;
    logError(std::string("scene \"") + std::string(scene) + "\" has no \"" + name + "\"");
    ++missing;
  }
  return missing;
}

}  // namespace qv

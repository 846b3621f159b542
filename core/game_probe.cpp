/*
 * Puts a snapshot of the game manager into the run trace. The registered callback looks up the
 * current engine each time it is called and gives null without one.
 */
#include "core/game_probe.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/host/trace.h"

namespace qv {

// The manager comes from the static instance, not from the engine passed in.
nlohmann::ordered_json gameManagerProbe(const Engine&) {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return nullptr;
  // The ordered JSON type keeps the keys in the order written here.
  return {
      {"OnePlayer", gm->rules().humanPlayers() == 1},
      {"Survival", gm->rules().onSurvivalTerrain()},
      {"map", gm->map},
      {"weaponB", gm->weaponB},
      {"weaponR", gm->weaponR},
      {"AiLevel", gm->AiLevel},
      {"LeftUser", gm->LeftUser},
      {"HealthBar", gm->HealthBar},
      {"TransitionTimerHome", gm->TransitionTimerHome},
      {"TransitionTimerFight", gm->TransitionTimerFight},
      {"nombreParty", gm->nombreParty},
      {"GaucheVictory", gm->GaucheVictory},
      {"DroiteVictory", gm->DroiteVictory},
  };
}

void addGameManagerProbe() {
  traceProbes().add("gm", []() -> nlohmann::ordered_json {
    Engine* engine = Engine::current();
    return engine ? gameManagerProbe(*engine) : nullptr;
  });
}

}  // namespace qv

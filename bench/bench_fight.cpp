#include "bench_fight.h"

#include "bench_names.h"

#include "content/scenes.h"
#include "core/quick_start.h"
#include "engine/host/trace.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/screen.h"
#include "engine/settings.h"
#include "fighter/ai_opponent.h"
#include "modes/createrrain.h"

namespace qv::bench {

std::unique_ptr<Engine> startGame(const FightSetup& setup) {
  setLogLevel(LogLevel::Error);
  gameRandom().reseed(setup.seed);
  Engine::resetStatics();
  traceProbes().clear();
  setBlueAiLevel(setup.blueLevel);
  Screen::setSize(1920, 1080);
  auto engine = std::make_unique<Engine>();
  engine->input().setScreenSize(1920, 1080);
  engine->setSettings(Settings::inMemory());
  addGameScenes(*engine);
  QuickStart start;
  start.start = setup.mode;
  start.aiLevel = setup.redLevel;
  start.map = setup.map;
  setQuickStart(start);
  engine->loadScene(0);
  while (engine->activeSceneName() != kDuelScene && engine->stepCount() < 2000) runStep(*engine);
  return engine;
}

std::unique_ptr<Engine> fightInProgress(int fightSteps, const FightSetup& setup) {
  auto engine = startGame(setup);
  for (int i = 0; i < fightSteps; ++i) runStep(*engine);
  return engine;
}

void fillSurvivalPools(Engine& engine) {
  for (Createrrain* pool : engine.findBehaviours<Createrrain>())
    for (size_t i = 0; i < pool->blocs.size(); ++i) pool->CreaBlocs();
}

void playWholeDuel(const FightSetup& setup) {
  auto engine = startGame(setup);
  uint64_t fightStart = engine->stepCount();
  while (engine->stepCount() - fightStart < static_cast<uint64_t>(kDuelSteps))
    engine->runFrame(1.0 / engine->targetFrameRate());
}

void runStep(Engine& engine) { engine.runFrame(engine.fixedDeltaTime()); }

}  // namespace qv::bench

/*
 * Brings up a complete game in the benchmark's own process and drives it frame by frame. startGame
 * resets shared state, sets a quick start and runs frames until the duel scene is active;
 * fightInProgress and playWholeDuel carry on from there. The two fill methods top up a running
 * game's enemies between steps, finding their objects again when the held references have gone
 * empty.
 */
#include "bench_fight.h"

#include <algorithm>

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
#include "core/life_bar.h"
#include "engine/object.h"
#include "modes/campaign_level.h"
#include "modes/createrrain.h"

namespace qv::bench {

std::unique_ptr<Engine> startGame(const FightSetup& setup) {
  setLogLevel(LogLevel::Error);
  // The generator, the engine's statics and the probes outlive an engine, so they are reset before
  // the new one is built; a second game in the process would otherwise start from the first one's
  // leftovers.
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
  start.level = setup.level;
  setQuickStart(start);
  // The first level ever played would hold the game on its tutorial.
  engine->settings().setInt("Tutorial", 1);
  engine->loadScene(0);
  while (engine->activeSceneName() != kDuelScene && engine->stepCount() < 2000) runStep(*engine);
  return engine;
}

std::unique_ptr<Engine> fightInProgress(int fightSteps, const FightSetup& setup) {
  auto engine = startGame(setup);
  for (int i = 0; i < fightSteps; ++i) runStep(*engine);
  return engine;
}

void SurvivalPools::fill() {
  // One empty reference is enough to look up every pool again.
  if (pools_.empty() || std::any_of(pools_.begin(), pools_.end(), [](const Ref<Createrrain>& p) { return !p; })) {
    pools_.clear();
    for (Createrrain* pool : engine_.findBehaviours<Createrrain>()) pools_.emplace_back(pool);
  }
  for (const Ref<Createrrain>& ref : pools_) {
    Createrrain* pool = ref.get();
    if (!pool || !pool->isActiveAndEnabled()) continue;
    for (size_t i = 0; i < pool->blocs.size(); ++i) pool->CreaBlocs();
  }
}

void CampaignCrowd::fill() {
  CampaignLevelWorking* spawner = CampaignLevelWorking::instance.get();
  if (!player_ || !torso_ || !player_->activeInHierarchy()) {
    player_ = engine_.find("Perso");
    torso_ = player_ ? player_->findInChildren("Corps") : nullptr;
  }
  GameObject* player = player_.get();
  GameObject* torso = torso_.get();
  if (!spawner || !torso) return;
  // The player holds on: a lost level would reload the scene in the middle of the measure.
  if (LifeBar* life = lifeBarOf(player)) life->Hp = 1;
  for (int placed = 0; spawner->alive() < count_; ++placed) {
    spawner->SpawnEnemies();
    GameObject* enemy = CampaignLevelWorking::Enemies_objs.get();
    // With no enemy to place, the alive count could stay below count_ and the loop would not end.
    if (!enemy) return;
    // placed restarts at 0 on each call: the first newcomer stands 5 ahead of the torso in x, the
    // next 7.5, the third 10.
    enemy->setPosition({torso->position().x + 5 + 2.5f * static_cast<float>(placed), 0, 0});
  }
}

void playWholeDuel(const FightSetup& setup) {
  auto engine = startGame(setup);
  uint64_t fightStart = engine->stepCount();
  // Counts steps rather than frames, since a frame at the target rate need not hold exactly one
  // step.
  while (engine->stepCount() - fightStart < static_cast<uint64_t>(kDuelSteps))
    engine->runFrame(1.0 / engine->targetFrameRate());
}

void runStep(Engine& engine) { engine.runFrame(engine.fixedDeltaTime()); }

}  // namespace qv::bench

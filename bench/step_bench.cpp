// Cost of one physics step: the whole engine step (behaviours, our physics layer, Box2D) against
// Box2D's own step of exactly the same world, built from the same scene. Every repetition starts from
// the same state and runs the same number of steps, so the two sides step the same world.
#include <benchmark/benchmark.h>

#include "app/demo_scene.h"
#include "bench_fight.h"
#include "bench_names.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"

namespace {

using namespace qv::bench;

std::unique_ptr<qv::Engine> demo() {
  qv::setLogLevel(qv::LogLevel::Warning);
  auto engine = std::make_unique<qv::Engine>();
  qv::addDemoScene(*engine);
  engine->loadScene(0);
  engine->runFrame(0);
  for (int i = 0; i < 50; ++i) engine->step();  // let the stack settle into its contacts
  return engine;
}

void DemoEngineStep(benchmark::State& state) {
  auto engine = demo();
  for (auto _ : state) engine->step();
}
BENCHMARK(DemoEngineStep)->Iterations(kMeasuredSteps)->Repetitions(kRepetitions)->ReportAggregatesOnly();

void DemoBox2dStep(benchmark::State& state) {
  auto engine = demo();
  for (auto _ : state) engine->physics().stepSolverOnly(engine->fixedDeltaTime());
}
BENCHMARK(DemoBox2dStep)->Iterations(kMeasuredSteps)->Repetitions(kRepetitions)->ReportAggregatesOnly();

void DuelStep(benchmark::State& state) {
  auto engine = fightInProgress(kFightLeadSteps);
  for (auto _ : state) engine->step();
}
BENCHMARK(DuelStep)->Iterations(kMeasuredSteps)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

void DuelBox2dStep(benchmark::State& state) {
  auto engine = fightInProgress(kFightLeadSteps);
  for (auto _ : state) engine->physics().stepSolverOnly(engine->fixedDeltaTime());
}
BENCHMARK(DuelBox2dStep)->Iterations(kMeasuredSteps)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

// A campaign level with six enemies in front of the player, topped up before each step.
void CampaignSixEnemiesStep(benchmark::State& state) {
  auto engine = fightInProgress(kFightLeadSteps, {.mode = "campaign", .level = 10});
  CampaignCrowd crowd(*engine, kCampaignEnemies);
  for (auto _ : state) {
    crowd.fill();
    engine->step();
  }
}
BENCHMARK(CampaignSixEnemiesStep)->Iterations(kMeasuredSteps)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

// A terrain survival with every enemy and flyer slot in play; copies knocked down are brought back
// before each step, so the pools stay full.
void SurvivalFullStep(benchmark::State& state) {
  auto engine = fightInProgress(kFightLeadSteps, {.mode = "survival"});
  SurvivalPools pools(*engine);
  for (auto _ : state) {
    pools.fill();
    engine->step();
  }
}
BENCHMARK(SurvivalFullStep)->Iterations(kMeasuredSteps)->Repetitions(kRepetitions)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

}  // namespace

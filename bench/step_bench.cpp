// Cost of one physics step: the whole engine step (behaviours, our physics layer, Box2D) against
// Box2D's own step of exactly the same world, built from the same scene.
#include <benchmark/benchmark.h>

#include "app/demo_scene.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"

namespace {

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
BENCHMARK(DemoEngineStep);

void DemoBox2dStep(benchmark::State& state) {
  auto engine = demo();
  for (auto _ : state) engine->physics().stepSolverOnly(engine->fixedDeltaTime());
}
BENCHMARK(DemoBox2dStep);

}  // namespace

BENCHMARK_MAIN();

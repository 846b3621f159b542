// A whole computer-against-computer duel, loading the fight scene, and one frame's update and drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_fight.h"
#include "bench_names.h"
#include "frame_layers.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_renderer.h"

namespace {

using namespace qv::bench;

void WholeDuel(benchmark::State& state) {
  for (auto _ : state) {
    auto engine = startGame();
    uint64_t fightStart = engine->stepCount();
    // The headless host's frames: one per 1 / target frame rate.
    while (engine->stepCount() - fightStart < static_cast<uint64_t>(kDuelSteps))
      engine->runFrame(1.0 / engine->targetFrameRate());
    benchmark::DoNotOptimize(engine->time());
  }
}
BENCHMARK(WholeDuel)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);

void FightSceneLoad(benchmark::State& state) {
  auto engine = startGame();
  for (auto _ : state) {
    state.PauseTiming();
    engine->loadScene(qv::kMenuScene);
    engine->runFrame(0);
    state.ResumeTiming();
    engine->loadScene(qv::kDuelScene);
    engine->runFrame(0);  // builds the scene, enables and starts its behaviours
  }
}
BENCHMARK(FightSceneLoad)->Iterations(50)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);

// One frame without a step: the frame's updates, the draw list, and the renderer's work on it.
void drawFrames(benchmark::State& state, qv::Renderer& renderer) {
  auto engine = fightInProgress(kFightLeadSteps);
  qv::SceneRenderer scene(*engine);
  qv::DrawList list;
  for (auto _ : state) {
    engine->frameUpdate();
    list.clear();
    list.setTextCache(renderer.textCache());
    scene.render(list, 1);
    renderer.beginFrame(scene.clearColor());
    renderer.submit(list);
  }
}

void FrameDrawListOnly(benchmark::State& state) {
  qv::NullRenderer renderer({1920, 1080});
  drawFrames(state, renderer);
}
BENCHMARK(FrameDrawListOnly)->Iterations(500)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

void FrameSoftware1080p(benchmark::State& state) {
  std::unique_ptr<qv::Renderer> renderer = qv::createOffscreenRenderer({1920, 1080});
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  drawFrames(state, *renderer);
}
BENCHMARK(FrameSoftware1080p)->Iterations(200)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

// One layer of the software frame on its own (the last argument: nothing but the clear), no update:
// the draw list of that layer and the rasteriser's work on it. Counters: its triangles and the screens'
// worth of pixels the rasteriser visits for them.
void FrameLayerSoftware(benchmark::State& state) {
  std::unique_ptr<qv::Renderer> renderer = qv::createOffscreenRenderer({1920, 1080});
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  auto engine = fightInProgress(kFightLeadSteps);
  engine->frameUpdate();
  qv::SceneRenderer scene(*engine);
  LayerSplit split(*engine);
  int layer = static_cast<int>(state.range(0));
  if (layer < kFrameLayers) split.showOnly(FrameLayer(layer));
  qv::DrawList list;
  for (auto _ : state) drawSoftwareFrame(scene, *renderer, list, layer < kFrameLayers);
  state.counters["triangles"] = list.triangleCount();
  state.counters["screens"] = rasterisedScreens(list, 1920, 1080);
}
BENCHMARK(FrameLayerSoftware)->DenseRange(0, kFrameLayers)->Iterations(50)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

void FrameWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  std::unique_ptr<qv::Window> window = qv::Window::open({"Quorvane bench", 1920, 1080, false});
  if (!window) {
    state.SkipWithError("no window could be opened");
    return;
  }
  drawFrames(state, window->renderer());
}
BENCHMARK(FrameWindow)->Iterations(200)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

}  // namespace

// A whole computer-against-computer duel, loading the fight scene, and one frame's update and drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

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
  for (auto _ : state) playWholeDuel();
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

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One frame without a step: the frame's updates, the draw list, the renderer's work on it and the
// present. Counters: how many frames took longer than a 60 Hz display allows, the wall time of the
// present alone (through a window: waiting for the display's drawing and copying), and the CPU time
// of every thread of the process (a software OpenGL draws on threads of its own).
void drawFrames(benchmark::State& state, qv::Renderer& renderer) {
  auto engine = fightInProgress(kFightLeadSteps);
  qv::SceneRenderer scene(*engine);
  qv::DrawList list;
  int late = 0, frames = 0;
  std::chrono::steady_clock::duration presenting{};
  double cpuBegun = processCpuSeconds();
  for (auto _ : state) {
    auto begun = std::chrono::steady_clock::now();
    engine->frameUpdate();
    list.clear();
    list.setTextCache(renderer.textCache());
    scene.render(list, 1);
    renderer.beginFrame(scene.clearColor());
    renderer.submit(list);
    auto submitted = std::chrono::steady_clock::now();
    renderer.present();
    auto ended = std::chrono::steady_clock::now();
    presenting += ended - submitted;
    late += ended - begun > std::chrono::microseconds(16667);
    ++frames;
  }
  double perFrame = frames > 0 ? 1.0 / frames : 0;
  state.counters["over60Hz"] = late * perFrame;
  state.counters["presentMs"] = std::chrono::duration<double, std::milli>(presenting).count() * perFrame;
  state.counters["processCpuMs"] = (processCpuSeconds() - cpuBegun) * 1e3 * perFrame;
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

// Through a window, with the renderer `choice` picks: the display (a real one or Xvfb) included.
void frameInWindow(benchmark::State& state, qv::WindowRenderer choice) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  std::unique_ptr<qv::Window> window = qv::Window::open({"Quorvane bench", 1920, 1080, false, choice});
  if (!window) {
    state.SkipWithError("no window could be opened");
    return;
  }
  drawFrames(state, window->renderer());
}

void FrameWindowAccelerated(benchmark::State& state) { frameInWindow(state, qv::WindowRenderer::Accelerated); }
BENCHMARK(FrameWindowAccelerated)->Iterations(200)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

void FrameWindowSoftware(benchmark::State& state) { frameInWindow(state, qv::WindowRenderer::Software); }
BENCHMARK(FrameWindowSoftware)->Iterations(200)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

}  // namespace

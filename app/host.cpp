#include "app/host.h"

#include <cstdio>
#include <memory>
#include <variant>

#include <chrono>
#include <thread>

#include "app/demo_scene.h"
#include "app/dump.h"
#include "app/screen_rect.h"
#include "content/scenes.h"
#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/clip_bank.h"
#include "engine/host/input_script.h"
#include "engine/host/trace.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/platform/window.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/mixer_output.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/sound_output.h"
#include "engine/scene/screen.h"
#include "engine/settings.h"

namespace qv {

namespace {

LogLevel parseLevel(const std::string& name) {
  if (name == "debug") return LogLevel::Debug;
  if (name == "warning") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  if (name == "off") return LogLevel::Off;
  return LogLevel::Info;
}

// Everything one run needs, torn down in order at the end.
class Run {
 public:
  explicit Run(const Options& options) : options_(options) {}
  ~Run() { setSoundOutput(nullptr); }

  int start() {
    setLogLevel(parseLevel(options_.logLevel));
    gameRandom().reseed(options_.seed);
    Engine::resetStatics();
    traceProbes().clear();

    if (!options_.inputPath.empty()) {
      auto loaded = loadInputScript(options_.inputPath);
      if (auto* error = std::get_if<ScriptError>(&loaded)) {
        std::fprintf(stderr, "quorvane: error: %s\n", error->message.c_str());
        return 2;
      }
      script_ = std::get<std::vector<ScriptCommand>>(std::move(loaded));
    }
    if (!options_.tracePath.empty()) {
      std::string error;
      trace_ = TraceWriter::open(options_.tracePath, options_.traceEvery, &error);
      if (!trace_) {
        std::fprintf(stderr, "quorvane: error: %s\n", error.c_str());
        return 2;
      }
    }

    if (!options_.headless) {
      window_ = Window::open({"Quorvane", options_.windowW, options_.windowH, options_.fullscreen});
      if (!window_) logWarning("no display could be opened: running headless");
    }
    PixelSize screen = window_ ? window_->pixelSize() : PixelSize{options_.screenW, options_.screenH};
    Screen::setSize(screen.width, screen.height);
    if (!options_.screenshotSteps.empty()) {
      offscreen_ = createOffscreenRenderer(screen);
      if (!offscreen_) logError("screenshots are off: no offscreen renderer");
    }

    if (window_) startSound();

    engine_ = std::make_unique<Engine>();
    engine_->input().setScreenSize(static_cast<float>(screen.width), static_cast<float>(screen.height));
    sceneRenderer_ = std::make_unique<SceneRenderer>(*engine_);
    engine_->setSettings(Settings::open(options_.settingsPath.empty() ? Settings::defaultPath() : options_.settingsPath));
    addGameScenes(*engine_);
    addDemoScene(*engine_);
    if (!options_.start.empty()) {
      QuickStart quick{options_.start, options_.aiLevel, options_.weaponBlue, options_.weaponRed,
                       options_.map, options_.lifeBars, options_.leftHanded};
      if (!setQuickStart(quick)) return 2;
    }

    int first = options_.scene.empty() ? 0 : engine_->sceneIndex(options_.scene);
    if (first < 0) {
      std::fprintf(stderr, "quorvane: error: --scene: no scene named '%s'\n", options_.scene.c_str());
      return 2;
    }
    engine_->loadScene(first);
    engine_->beforeStep = [this](uint64_t step) {
      sceneRenderer_->recordPoses();
      applyScript(step);
    };
    engine_->afterStep = [this](uint64_t steps) { afterStep(steps); };
    return loop();
  }

 private:
  int loop() {
    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    while (!engine_->stopRequested() && !quit_) {
      if (window_) pollWindow();
      if (minimized_ || paused_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // no busy loop while hidden
        nextFrame = Clock::now();
        continue;
      }
      double frame = 1.0 / engine_->targetFrameRate();
      engine_->runFrame(frame);
      if (pendingScreenshot_ >= 0) takeScreenshots();
      if (window_) {
        draw(window_->renderer());
        window_->renderer().present();
        // The game runs on fixed frames; the wall clock only paces the display.
        nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
        auto now = Clock::now();
        if (nextFrame > now)
          std::this_thread::sleep_until(nextFrame);
        else if (now - nextFrame > std::chrono::milliseconds(250))
          nextFrame = now;
      }
    }
    if (trace_) trace_->flush();
    if (!options_.dumpObjectsPath.empty()) {
      std::string error;
      if (!dumpObjects(*engine_, options_.dumpObjectsPath, &error)) logError(error);
    }
    return 0;
  }

  // Sound only with a display: headless runs stay silent and never wait on a device.
  void startSound() {
    clips_ = std::make_unique<ClipBank>(ClipBank::standard());
    audio_ = std::make_unique<AudioDevice>();
    if (!audio_->start()) return;
    soundOutput_ = std::make_unique<MixerOutput>(*audio_, *clips_);
    setSoundOutput(soundOutput_.get());
  }

  void pollWindow() {
    for (const PlatformEvent& e : window_->pollEvents()) {
      if (engine_->input().handle(e)) {
        if (e.type == PlatformEventType::Resized) Screen::setSize(e.width, e.height);
        if (e.type == PlatformEventType::FocusLost) paused_ = true;
        continue;
      }
      switch (e.type) {
        case PlatformEventType::Quit: quit_ = true; break;
        case PlatformEventType::Minimized: minimized_ = true; break;
        case PlatformEventType::Restored: minimized_ = false; break;
        case PlatformEventType::FocusGained: paused_ = false; break;
        case PlatformEventType::KeyPressed:
          if (e.key == Key::ToggleFullscreen) window_->toggleFullscreen();
          if (e.key == Key::Back) quit_ = true;
          break;
        default: break;
      }
    }
  }

  void draw(Renderer& renderer) {
    drawList_.clear();
    drawList_.setTextCache(renderer.textCache());
    sceneRenderer_->render(drawList_, engine_->stepFraction());
    renderer.beginFrame(sceneRenderer_->clearColor());
    renderer.submit(drawList_);
  }

  void takeScreenshots() {
    if (offscreen_) {
      draw(*offscreen_);
      for (size_t i = 0; i < options_.screenshotSteps.size(); ++i)
        if (options_.screenshotSteps[i] == pendingScreenshot_) offscreen_->saveScreenshot(screenshotPathFor(options_, i));
    }
    pendingScreenshot_ = -1;
  }

  // Applies every command of the script due before this step. Names are found among the active
  // objects at the time the command runs; a missing one is logged and skipped.
  void applyScript(uint64_t step) {
    TouchInput& input = engine_->input();
    while (nextCommand_ < script_.size() && static_cast<uint64_t>(script_[nextCommand_].step) <= step) {
      const ScriptCommand& c = script_[nextCommand_++];
      Vec2 at{c.x, c.y};
      if (c.action == ScriptAction::Tap || c.action == ScriptAction::Hold) {
        GameObject* target = engine_->find(c.name);
        ScreenRect rect;
        if (!target || !screenRectOf(*engine_, *target, rect)) {
          logWarning(options_.inputPath + ":" + std::to_string(c.line) + ": no object '" + c.name + "' on the screen");
          continue;
        }
        Vec2 half = rect.halfSize();
        at = c.action == ScriptAction::Tap ? rect.centre() : rect.centre() + Vec2{c.fx * half.x, c.fy * half.y};
      }
      switch (c.action) {
        case ScriptAction::Down: input.pointerDown(c.finger, at); break;
        case ScriptAction::Move: input.pointerMove(c.finger, at); break;
        case ScriptAction::Up: input.pointerUp(c.finger, at); break;
        case ScriptAction::Release: input.pointerUp(c.finger, lastHold_[c.finger]); break;
        case ScriptAction::Hold:
          if (held_[c.finger])
            input.pointerMove(c.finger, at);
          else
            input.pointerDown(c.finger, at);
          held_[c.finger] = true;
          lastHold_[c.finger] = at;
          break;
        case ScriptAction::Tap:
          // A finger of its own, above the script's ten.
          input.pointerDown(kScriptFingerCount, at);
          input.pointerUp(kScriptFingerCount, at);
          break;
      }
      if (c.action == ScriptAction::Down) held_[c.finger] = true, lastHold_[c.finger] = at;
      if (c.action == ScriptAction::Up || c.action == ScriptAction::Release) held_[c.finger] = false;
    }
  }

  void afterStep(uint64_t steps) {
    if (trace_) trace_->writeStep(static_cast<int>(steps), engine_->time(), engine_->activeSceneName(), traceProbes());
    if (options_.steps >= 0 && steps >= static_cast<uint64_t>(options_.steps)) engine_->requestStop();
    for (int shot : options_.screenshotSteps)
      if (static_cast<uint64_t>(shot) == steps) pendingScreenshot_ = shot;
  }

  const Options& options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<ClipBank> clips_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<MixerOutput> soundOutput_;
  std::unique_ptr<Renderer> offscreen_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  DrawList drawList_;
  bool quit_ = false, minimized_ = false, paused_ = false;
  int pendingScreenshot_ = -1;
  bool held_[kScriptFingerCount + 1] = {};
  Vec2 lastHold_[kScriptFingerCount + 1];
  std::unique_ptr<TraceWriter> trace_;
  std::vector<ScriptCommand> script_;
  size_t nextCommand_ = 0;
};

}  // namespace

int runGame(const Options& options) {
  Run run(options);
  return run.start();
}

}  // namespace qv

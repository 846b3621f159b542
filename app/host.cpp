#include "app/host.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <variant>

#include "app/demo_scene.h"
#include "app/dump.h"
#include "app/fight_watch.h"
#include "app/input_event.h"
#include "app/monkey.h"
#include "app/peak_memory.h"
#include "app/replay.h"
#include "app/run_hash.h"
#include "app/screen_rect.h"
#include "app/tournament.h"
#include "content/scenes.h"
#include "core/game_manager.h"
#include "core/quick_start.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/clip_bank.h"
#include "engine/engine.h"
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
#include "engine/scene/screen.h"
#include "engine/scene/sound_output.h"
#include "engine/settings.h"
#include "fighter/ai_opponent.h"

namespace qv {

namespace {

// A monkey that sees no step for this many frames has left the game paused for good.
constexpr uint64_t kMonkeyStuckFrames = 30000;
// The fight transition and menus before a quick-started fight, on top of its time limit.
constexpr int kFightLeadInSteps = 3000;

LogLevel parseLevel(const std::string& name) {
  if (name == "debug") return LogLevel::Debug;
  if (name == "warning") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  if (name == "off") return LogLevel::Off;
  return LogLevel::Info;
}

std::optional<InputEvent> inputOf(const PlatformEvent& e) {
  switch (e.type) {
    case PlatformEventType::PointerDown: return InputEvent{InputKind::Down, e.finger, e.position.x, e.position.y};
    case PlatformEventType::PointerMove: return InputEvent{InputKind::Move, e.finger, e.position.x, e.position.y};
    case PlatformEventType::PointerUp: return InputEvent{InputKind::Up, e.finger, e.position.x, e.position.y};
    case PlatformEventType::FocusLost: return InputEvent{InputKind::Cancel, 0, 0, 0};
    case PlatformEventType::Resized:
      return InputEvent{InputKind::Resize, 0, static_cast<float>(e.width), static_cast<float>(e.height)};
    default: return std::nullopt;
  }
}

// Everything one run needs, torn down in order at the end.
class Run {
 public:
  explicit Run(const Options& options) : options_(options) {}
  ~Run() { setSoundOutput(nullptr); }

  int start() {
    setLogLevel(parseLevel(options_.logLevel));
    if (!options_.replayPath.empty() && !loadPlayback()) return 2;
    gameRandom().reseed(options_.seed);
    Engine::resetStatics();
    traceProbes().clear();
    if (options_.blueAi > 0) setBlueAiLevel(options_.blueAi);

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
      // Every step may be due (trace or hash); the host picks the lines.
      trace_ = TraceWriter::open(options_.tracePath, 1, &error);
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
    if (playback_ && (screen.width != options_.screenW || screen.height != options_.screenH))
      logWarning("the window is " + std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                 ", the replay was recorded at " + std::to_string(options_.screenW) + "x" +
                 std::to_string(options_.screenH) + ": it may play differently");
    Screen::setSize(screen.width, screen.height);
    if (!options_.screenshotSteps.empty()) {
      offscreen_ = createOffscreenRenderer(screen);
      if (!offscreen_) logError("screenshots are off: no offscreen renderer");
    }

    if (window_) startSound();

    engine_ = std::make_unique<Engine>();
    engine_->input().setScreenSize(static_cast<float>(screen.width), static_cast<float>(screen.height));
    sceneRenderer_ = std::make_unique<SceneRenderer>(*engine_);
    bool memory = options_.memorySettings || playback_ || options_.fightResult;
    engine_->setSettings(memory ? Settings::inMemory()
                                : Settings::open(options_.settingsPath.empty() ? Settings::defaultPath()
                                                                               : options_.settingsPath));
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
    if (!options_.recordPath.empty()) startRecording(screen);
    if (options_.monkey()) monkey_.emplace(options_.seed, screen.width, screen.height);
    stopAt_ = options_.steps;
    if (options_.monkeySteps >= 0 && (stopAt_ < 0 || options_.monkeySteps < stopAt_)) stopAt_ = options_.monkeySteps;
    if (options_.fightResult) {
      long long limit = std::llround(options_.timeLimit / engine_->fixedDeltaTime());
      fightWatch_.emplace(static_cast<uint64_t>(limit));
      if (stopAt_ < 0) stopAt_ = static_cast<int>(std::min<long long>(kFightLeadInSteps + limit, INT_MAX));
    }

    engine_->loadScene(first);
    // Blended poses are for drawing only: a run that never draws skips keeping them.
    bool draws = window_ || offscreen_;
    engine_->beforeStep = [this, draws](uint64_t step) {
      if (draws) sceneRenderer_->recordPoses();
      applyScript(step);
      if (playback_) playInputs(InputMoment::BeforeStep, step);
    };
    engine_->afterStep = [this](uint64_t steps) { afterStep(steps); };
    return loop();
  }

 private:
  int loop() {
    using Clock = std::chrono::steady_clock;
    auto begun = Clock::now();
    auto nextFrame = begun;
    while (!engine_->stopRequested() && !quit_) {
      if (window_) pollWindow();
      if (minimized_ || paused_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // no busy loop while hidden
        nextFrame = Clock::now();
        continue;
      }
      uint64_t frameIndex = engine_->frameCount();
      if (monkey_) driveMonkey(frameIndex);
      if (playback_) playInputs(InputMoment::BeforeFrame, frameIndex);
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
      if (options_.monkeySeconds > 0 &&
          std::chrono::duration<double>(Clock::now() - begun).count() >= options_.monkeySeconds)
        break;
      if (monkey_ && engine_->frameCount() - lastStepFrame_ > kMonkeyStuckFrames) {
        logError("monkey: no step ran for " + std::to_string(kMonkeyStuckFrames) + " frames; the game stays paused");
        exitCode_ = 1;
        break;
      }
    }
    if (trace_) trace_->flush();
    if (!options_.dumpObjectsPath.empty()) {
      std::string error;
      if (!dumpObjects(*engine_, options_.dumpObjectsPath, &error)) logError(error);
    }
    if (recording_) finishRecording();
    if (monkey_) reportMonkey();
    if (fightWatch_) {
      std::string line = fightResultLine(fightWatch_->result(), options_.seed, options_.blueAi, options_.aiLevel,
                                         peakMemoryMegabytes());
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    }
    return exitCode_;
  }

  void pollWindow() {
    for (const PlatformEvent& e : window_->pollEvents()) {
      if (std::optional<InputEvent> input = inputOf(e)) {
        if (e.type == PlatformEventType::FocusLost) paused_ = true;
        // A playback takes its touches from the file; the screen still follows the window.
        if (!playback_ || e.type == PlatformEventType::Resized) send(InputMoment::BeforeFrame, engine_->frameCount(), *input);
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

  // Every touch reaches the engine through here, so a recording misses none.
  void send(InputMoment moment, uint64_t at, const InputEvent& event) {
    if (recording_) recording_->inputs.push_back({moment, at, event});
    applyInput(*engine_, event);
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
      auto touch = [&](InputKind kind, int finger, Vec2 p) { send(InputMoment::BeforeStep, step, {kind, finger, p.x, p.y}); };
      switch (c.action) {
        case ScriptAction::Down: touch(InputKind::Down, c.finger, at); break;
        case ScriptAction::Move: touch(InputKind::Move, c.finger, at); break;
        case ScriptAction::Up: touch(InputKind::Up, c.finger, at); break;
        case ScriptAction::Release: touch(InputKind::Up, c.finger, lastHold_[c.finger]); break;
        case ScriptAction::Hold:
          touch(held_[c.finger] ? InputKind::Move : InputKind::Down, c.finger, at);
          held_[c.finger] = true;
          lastHold_[c.finger] = at;
          break;
        case ScriptAction::Tap:
          // A finger of its own, above the script's ten.
          touch(InputKind::Down, kScriptFingerCount, at);
          touch(InputKind::Up, kScriptFingerCount, at);
          break;
      }
      if (c.action == ScriptAction::Down) held_[c.finger] = true, lastHold_[c.finger] = at;
      if (c.action == ScriptAction::Up || c.action == ScriptAction::Release) held_[c.finger] = false;
    }
  }

  void afterStep(uint64_t steps) {
    lastStepFrame_ = engine_->frameCount();
    if (monkey_) countFights();
    bool hashDue = options_.hashEvery > 0 && steps % static_cast<uint64_t>(options_.hashEvery) == 0;
    if (hashDue) {
      std::string hash = runHash(*engine_);
      if (recording_) recording_->hashes.push_back({steps, hash});
      if (playback_) checkHash(steps, hash);
      if (trace_) {
        traceProbes().add("hash", [hash] { return nlohmann::ordered_json(hash); });
        writeTrace(steps);
        traceProbes().remove("hash");
      }
    } else if (trace_ && steps % static_cast<uint64_t>(options_.traceEvery) == 0) {
      writeTrace(steps);
    }
    if (fightWatch_ && fightWatch_->afterStep(*engine_)) engine_->requestStop();
    if (stopAt_ >= 0 && steps >= static_cast<uint64_t>(stopAt_)) engine_->requestStop();
    for (int shot : options_.screenshotSteps)
      if (static_cast<uint64_t>(shot) == steps) pendingScreenshot_ = shot;
  }

  void writeTrace(uint64_t steps) {
    trace_->writeStep(static_cast<int>(steps), engine_->time(), engine_->activeSceneName(), traceProbes());
  }

  void driveMonkey(uint64_t frameIndex) {
    monkeyInputs_.clear();
    monkey_->beforeFrame(*engine_, monkeyInputs_);
    for (const InputEvent& e : monkeyInputs_) send(InputMoment::BeforeFrame, frameIndex, e);
    if (engine_->activeSceneName() != lastScene_) {
      lastScene_ = engine_->activeSceneName();
      ++sceneChanges_;
    }
  }

  // The game manager counts the games of one sitting and starts again at 0 with a new manager.
  void countFights() {
    int games = GameManager::instance ? GameManager::instance->nombreParty : 0;
    if (games > lastGames_) fightsEnded_ += games - lastGames_;
    lastGames_ = games;
  }

  void reportMonkey() {
    std::fprintf(stderr,
                 "monkey: %llu steps, %llu frames, %llu gestures, %d scene changes, %d fights ended, peak memory %.1f MB\n",
                 static_cast<unsigned long long>(engine_->stepCount()),
                 static_cast<unsigned long long>(engine_->frameCount()),
                 static_cast<unsigned long long>(monkey_->gestures()), sceneChanges_, fightsEnded_, peakMemoryMegabytes());
  }

  // Replays: the file's start replaces the command line's; its touches come back at their moments.
  bool loadPlayback() {
    auto loaded = loadReplay(options_.replayPath);
    if (auto* error = std::get_if<ReplayError>(&loaded)) {
      std::fprintf(stderr, "quorvane: error: --replay: %s\n", error->message.c_str());
      return false;
    }
    playback_ = std::get<Replay>(std::move(loaded));
    const ReplayStart& s = playback_->start;
    options_.seed = s.seed;
    options_.screenW = s.screenW;
    options_.screenH = s.screenH;
    options_.scene = s.scene;
    options_.start = s.start;
    options_.aiLevel = s.aiLevel;
    options_.weaponBlue = s.weaponBlue;
    options_.weaponRed = s.weaponRed;
    options_.map = s.map;
    options_.lifeBars = s.lifeBars;
    options_.leftHanded = s.leftHanded;
    options_.blueAi = s.blueAi;
    if (options_.hashEvery == 0) options_.hashEvery = s.hashEvery;
    if (options_.steps < 0) options_.steps = static_cast<int>(playback_->steps);
    for (const TimedInput& in : playback_->inputs)
      (in.moment == InputMoment::BeforeFrame ? frameInputs_ : stepInputs_).push_back(in);
    return true;
  }

  void playInputs(InputMoment moment, uint64_t at) {
    std::vector<TimedInput>& list = moment == InputMoment::BeforeFrame ? frameInputs_ : stepInputs_;
    size_t& next = moment == InputMoment::BeforeFrame ? nextFrameInput_ : nextStepInput_;
    while (next < list.size() && list[next].at <= at) applyInput(*engine_, list[next++].event);
  }

  void checkHash(uint64_t steps, const std::string& hash) {
    const std::vector<StepHash>& recorded = playback_->hashes;
    while (nextHash_ < recorded.size() && recorded[nextHash_].step < steps) ++nextHash_;
    if (nextHash_ == recorded.size() || recorded[nextHash_].step != steps || recorded[nextHash_].hex == hash) return;
    if (exitCode_ == 0)
      std::fprintf(stderr, "quorvane: the replay differs from its recording at step %llu (recorded %s, now %s)\n",
                   static_cast<unsigned long long>(steps), recorded[nextHash_].hex.c_str(), hash.c_str());
    exitCode_ = 3;
  }

  void startRecording(PixelSize screen) {
    recording_.emplace();
    ReplayStart& s = recording_->start;
    s.seed = options_.seed;
    s.screenW = screen.width;
    s.screenH = screen.height;
    s.scene = options_.scene;
    s.start = options_.start;
    s.aiLevel = options_.aiLevel;
    s.weaponBlue = options_.weaponBlue;
    s.weaponRed = options_.weaponRed;
    s.map = options_.map;
    s.lifeBars = options_.lifeBars;
    s.leftHanded = options_.leftHanded;
    s.blueAi = options_.blueAi;
    s.hashEvery = options_.hashEvery;
  }

  void finishRecording() {
    recording_->frames = engine_->frameCount();
    recording_->steps = engine_->stepCount();
    std::string error;
    if (!saveReplay(options_.recordPath, *recording_, &error)) {
      std::fprintf(stderr, "quorvane: error: --record: %s\n", error.c_str());
      if (exitCode_ == 0) exitCode_ = 1;
    }
  }

  // Sound only with a display: headless runs stay silent and never wait on a device.
  void startSound() {
    clips_ = std::make_unique<ClipBank>(ClipBank::standard());
    audio_ = std::make_unique<AudioDevice>();
    if (!audio_->start()) return;
    soundOutput_ = std::make_unique<MixerOutput>(*audio_, *clips_);
    setSoundOutput(soundOutput_.get());
  }

  Options options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<ClipBank> clips_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<MixerOutput> soundOutput_;
  std::unique_ptr<Renderer> offscreen_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  DrawList drawList_;
  bool quit_ = false, minimized_ = false, paused_ = false;
  int exitCode_ = 0;
  int stopAt_ = -1;
  int pendingScreenshot_ = -1;
  bool held_[kScriptFingerCount + 1] = {};
  Vec2 lastHold_[kScriptFingerCount + 1];
  std::unique_ptr<TraceWriter> trace_;
  std::vector<ScriptCommand> script_;
  size_t nextCommand_ = 0;

  std::optional<Replay> recording_;
  std::optional<Replay> playback_;
  std::vector<TimedInput> frameInputs_, stepInputs_;
  size_t nextFrameInput_ = 0, nextStepInput_ = 0, nextHash_ = 0;

  std::optional<Monkey> monkey_;
  std::vector<InputEvent> monkeyInputs_;
  uint64_t lastStepFrame_ = 0;
  std::string lastScene_;
  int sceneChanges_ = 0;
  int lastGames_ = 0, fightsEnded_ = 0;

  std::optional<FightWatch> fightWatch_;
};

}  // namespace

int runGame(const Options& options) {
  if (options.tournament) return runTournament(options);
  Run run(options);
  return run.start();
}

}  // namespace qv

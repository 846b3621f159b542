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
#include "app/exit_codes.h"
#include "app/fight_watch.h"
#include "app/input_event.h"
#include "app/monkey_run.h"
#include "app/newcomer_bot.h"
#include "app/peak_memory.h"
#include "app/replay_run.h"
#include "app/run_hash.h"
#include "app/script_player.h"
#include "app/step_trace.h"
#include "app/tournament.h"
#include "content/scenes.h"
#include "core/quick_start.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/clip_bank.h"
#include "engine/engine.h"
#include "engine/host/input_script.h"
#include "engine/host/text_file.h"
#include "engine/input/device_input.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/platform/output_file.h"
#include "engine/platform/system_info.h"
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
#include "services/ad_service.h"
#include "services/analytics.h"
#include "content/house_ads.h"

namespace qv {

namespace {

// The fight transition and menus before a quick-started fight, on top of its time limit.
constexpr int kFightLeadInSteps = 3000;


// Everything one run needs, torn down in order at the end.
class Run {
 public:
  explicit Run(const Options& options) : options_(options) {}
  ~Run() {
    // The game's objects go first: the advertising behaviour lets go of the networks below.
    sceneRenderer_.reset();
    engine_.reset();
    setSoundOutput(nullptr);
    setAdNetworks(nullptr, nullptr);
    setAnalyticsService(nullptr);
  }

  int start() {
    setLogLevel(logLevelNamed(options_.logLevel));
    hashEvery_ = options_.hashEvery;
    if (!options_.replayPath.empty() && !loadPlayback()) return exit_code::kBadInput;
    if (std::optional<std::string> problem = outputProblem()) {
      std::fprintf(stderr, "quorvane: error: %s\n", problem->c_str());
      return exit_code::kOutputFailed;
    }
    // Scripts, monkeys and replays play by themselves: they never start a browser, and without a
    // --settings of their own they leave the player's stored values alone.
    bool automatic = playback_ || options_.monkey() || !options_.inputPath.empty() || options_.fightResult;
    setWebPagesAllowed(!automatic && !options_.headless);
    // A recording keeps the network state it started with; its playback sees the same.
    if (playback_) {
      setOffline(false);
      pinNetwork(playback_->replay().start.network);
    } else if (!options_.recordPath.empty()) {
      pinNetwork(networkReachable());
    }
    gameRandom().reseed(options_.seed);
    if (options_.seedFromClock)
      logInfo("seed " + std::to_string(options_.seed) + " from the clock; --seed " + std::to_string(options_.seed) +
              " plays this run again");
    Engine::resetStatics();
    traceProbes().clear();
    if (options_.quick.blueAi > 0) setBlueAiLevel(options_.quick.blueAi);

    if (!options_.inputPath.empty()) {
      auto loaded = loadInputScript(options_.inputPath);
      if (auto* error = std::get_if<ScriptError>(&loaded)) {
        std::fprintf(stderr, "quorvane: error: %s\n", error->message.c_str());
        return exit_code::kBadInput;
      }
      script_.emplace(options_.inputPath, std::get<std::vector<ScriptCommand>>(std::move(loaded)));
    }
    if (!options_.tracePath.empty()) {
      std::string error;
      trace_ = StepTrace::open(options_.tracePath, options_.traceEvery, &error);
      if (!trace_) {
        std::fprintf(stderr, "quorvane: error: --trace: %s\n", error.c_str());
        return exit_code::kOutputFailed;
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
      if (!offscreen_) {
        std::fprintf(stderr, "quorvane: error: --screenshot: no offscreen renderer to draw them with\n");
        return exit_code::kOutputFailed;
      }
    }

    if (window_) startSound();

    engine_ = std::make_unique<Engine>();
    engine_->input().setScreenSize(static_cast<float>(screen.width), static_cast<float>(screen.height));
    sceneRenderer_ = std::make_unique<SceneRenderer>(*engine_);
    if (playback_)
      engine_->setSettings(Settings::inMemory(playback_->replay().start.settings));
    else if (options_.memorySettings || (automatic && options_.settingsPath.empty()))
      engine_->setSettings(Settings::inMemory());
    else if (options_.settingsPath.empty())
      engine_->setSettings(Settings::open(Settings::defaultPath(), Settings::Place::OwnFolder));
    else
      engine_->setSettings(Settings::open(options_.settingsPath));
    startServices(automatic);
    addGameScenes(*engine_);
    addDemoScene(*engine_);
    if (!options_.quick.start.empty() && !setQuickStart(options_.quick)) return exit_code::kBadInput;

    int first = options_.scene.empty() ? 0 : engine_->sceneIndex(options_.scene);
    if (first < 0) {
      std::fprintf(stderr, "quorvane: error: --scene: no scene named %s\n", shownText(options_.scene).c_str());
      return exit_code::kBadInput;
    }
    if (!options_.recordPath.empty()) {
      std::string error;
      recording_ = Recording::open(options_.recordPath,
                                   replayStartOf(options_, screen.width, screen.height, networkReachable(), engine_->settings()),
                                   &error);
      if (!recording_) {
        std::fprintf(stderr, "quorvane: error: --record: %s\n", error.c_str());
        return exit_code::kOutputFailed;
      }
      hashEvery_ = recording_->hashEvery();
    }
    if (options_.monkey()) monkey_.emplace(options_.seed, screen.width, screen.height);
    if (!options_.blueBot.empty()) blueBot_.emplace(options_.seed);
    stopAt_ = playbackLength_ ? -1 : options_.steps;  // a full playback stops where its recording did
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
      if (script_)
        script_->beforeStep(*engine_, step + pausedSteps_,
                            [&](const InputEvent& e) { send(InputMoment::BeforeStep, step, e); });
      if (blueBot_) blueBot_->beforeStep(*engine_, [&](const InputEvent& e) { send(InputMoment::BeforeStep, step, e); });
      if (playback_) playback_->play(*engine_, InputMoment::BeforeStep, step);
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
        lastPresent_ = {};
        continue;
      }
      uint64_t frameIndex = engine_->frameCount();
      if (monkey_)
        monkey_->beforeFrame(*engine_, [&](const InputEvent& e) { send(InputMoment::BeforeFrame, frameIndex, e); });
      if (playback_) playback_->play(*engine_, InputMoment::BeforeFrame, frameIndex);
      double frame = 1.0 / engine_->targetFrameRate();
      auto frameBegun = Clock::now();
      engine_->runFrame(frame);
      if (engine_->timeScale() == 0) pausedFrame(frame);
      if (pendingScreenshot_ >= 0) takeScreenshots();
      if (window_) {
        draw(window_->renderer());
        window_->renderer().present();
      }
      countFrame(frameBegun, Clock::now());
      if (window_) {
        // The game runs on fixed frames; the wall clock only paces the display.
        nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
        auto now = Clock::now();
        if (nextFrame > now)
          std::this_thread::sleep_until(nextFrame);
        else if (now - nextFrame > std::chrono::milliseconds(250))
          nextFrame = now;
      }
      // The recording may have run frames past its last step (a paused game): so does its playback.
      if (playbackLength_ && engine_->frameCount() >= playback_->replay().frames) break;
      if (options_.monkeySeconds > 0 &&
          std::chrono::duration<double>(Clock::now() - begun).count() >= options_.monkeySeconds)
        break;
      if (monkey_ && monkey_->stuck(*engine_)) {
        exitCode_ = 1;
        break;
      }
    }
    if (trace_ && !trace_->finish()) outputFailed("--trace: " + options_.tracePath + ": cannot be written");
    if (!options_.dumpObjectsPath.empty()) {
      std::string error;
      if (!dumpObjects(*engine_, options_.dumpObjectsPath, &error)) outputFailed("--dump-objects: " + error);
    }
    for (size_t i = 0; i < options_.screenshotSteps.size(); ++i)
      if (static_cast<uint64_t>(options_.screenshotSteps[i]) > engine_->stepCount())
        outputFailed("--screenshot: " + screenshotPathFor(options_, i) + " was not written: the run ended at step " +
                     std::to_string(engine_->stepCount()) + ", before step " + std::to_string(options_.screenshotSteps[i]));
    if (recording_) finishRecording();
    if (playback_ && playbackLength_) checkEnd();
    if (monkey_ && !monkey_->report(*engine_) && exitCode_ == exit_code::kOk) exitCode_ = exit_code::kRunFailed;
    if (fightWatch_) {
      FightResult result = fightWatch_->result();
      result.frames = frames_;
      result.framesOver60Hz = framesOver60Hz_;
      std::string line = fightResultLine(result, options_.seed, options_.quick.blueAi, options_.quick.aiLevel,
                                         peakMemoryMegabytes());
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    }
    return exitCode_;
  }

  // A frame's work, from its update to its present, against what a 60 Hz display allows. A present
  // that waits for the display's refresh is not all work: there a frame is late when it shows a
  // refresh or more after the one before it.
  void countFrame(std::chrono::steady_clock::time_point begun, std::chrono::steady_clock::time_point presented) {
    constexpr std::chrono::microseconds kRefresh(16667);
    ++frames_;
    bool waited = window_ && window_->renderer().waitsForDisplay();
    bool shownBefore = lastPresent_ != std::chrono::steady_clock::time_point{};
    bool late = waited ? shownBefore && presented - lastPresent_ > kRefresh * 3 / 2 : presented - begun > kRefresh;
    if (late) ++framesOver60Hz_;
    lastPresent_ = presented;
  }

  void pollWindow() {
    for (const PlatformEvent& e : window_->pollEvents()) {
      if (e.type == PlatformEventType::KeyPressed && e.key == Key::ToggleFullscreen) {
        window_->toggleFullscreen();
        continue;
      }
      if (e.type == PlatformEventType::Resized) continue;  // followWindowSize reads the size itself
      if (std::optional<InputEvent> input = inputOf(e)) {
        if (e.type == PlatformEventType::FocusLost) paused_ = true;
        // A playback takes its touches, keys and pads from the file.
        if (!playback_) send(InputMoment::BeforeFrame, engine_->frameCount(), *input);
        continue;
      }
      switch (e.type) {
        case PlatformEventType::Quit: quit_ = true; break;
        case PlatformEventType::Minimized: minimized_ = true; break;
        case PlatformEventType::Restored: minimized_ = false; break;
        case PlatformEventType::FocusGained: paused_ = false; break;
        default: break;
      }
    }
    followWindowSize();
  }

  // The screen follows the window's real drawable size. Read every frame rather than trusted to
  // resize events: without a window manager a fullscreen toggle may send none, or a stale size.
  void followWindowSize() {
    PixelSize now = window_->pixelSize();
    if (now.width <= 0 || now.height <= 0) return;
    if (now.width == Screen::width() && now.height == Screen::height()) return;
    send(InputMoment::BeforeFrame, engine_->frameCount(),
         {InputKind::Resize, 0, static_cast<float>(now.width), static_cast<float>(now.height)});
  }

  // Every touch reaches the engine through here, so a recording misses none.
  void send(InputMoment moment, uint64_t at, const InputEvent& event) {
    if (recording_) recording_->input(moment, at, event);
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
    draw(*offscreen_);
    for (size_t i = 0; i < options_.screenshotSteps.size(); ++i) {
      if (options_.screenshotSteps[i] != pendingScreenshot_) continue;
      std::string error;
      if (!offscreen_->saveScreenshot(screenshotPathFor(options_, i), &error)) outputFailed("--screenshot: " + error);
    }
    pendingScreenshot_ = -1;
  }

  // While the game is paused (an advertisement card is up) no step runs, yet a script must still be
  // able to close the card and a screenshot still show it. Their clock goes on in steps' worth of
  // paused frames; --steps, traces, hashes and recordings count the game's own steps.
  void pausedFrame(double frame) {
    pausedCarry_ += frame / engine_->fixedDeltaTime();
    uint64_t frameIndex = engine_->frameCount();
    while (pausedCarry_ + 1e-9 >= 1) {
      pausedCarry_ -= 1;
      ++pausedSteps_;
      uint64_t clock = engine_->stepCount() + pausedSteps_;
      if (script_)
        script_->beforeStep(*engine_, clock, [&](const InputEvent& e) { send(InputMoment::BeforeFrame, frameIndex, e); });
      screenshotAt(clock);
    }
  }

  void screenshotAt(uint64_t clock) {
    for (int shot : options_.screenshotSteps)
      if (static_cast<uint64_t>(shot) == clock) pendingScreenshot_ = shot;
  }

  // House ads on this machine; analytics to the player's file only when the player plays: headless,
  // scripted and automatic runs keep their events in memory unless --analytics names a file.
  void startServices(bool automatic) {
    setAdNetworks(&houseAds_, &houseTips_);
    automatic = automatic || options_.headless || !window_ || options_.memorySettings;
    if (options_.noAnalytics)
      analytics_.reset();
    else if (!options_.analyticsPath.empty())
      analytics_ = std::make_unique<JsonLinesAnalytics>(options_.analyticsPath);
    else if (automatic)
      analytics_ = std::make_unique<MemoryAnalytics>();
    else
      analytics_ = std::make_unique<JsonLinesAnalytics>(defaultAnalyticsPath());
    setAnalyticsService(analytics_.get());
  }

  // Where an output file could not go, found before the run plays.
  std::optional<std::string> outputProblem() const {
    for (size_t i = 0; i < options_.screenshotSteps.size(); ++i)
      if (auto problem = unwritablePath(screenshotPathFor(options_, i))) return "--screenshot: " + *problem;
    if (!options_.dumpObjectsPath.empty())
      if (auto problem = unwritablePath(options_.dumpObjectsPath)) return "--dump-objects: " + *problem;
    return std::nullopt;
  }

  // An output that could not be written: said once each, and the run's exit code says so.
  void outputFailed(const std::string& what) {
    std::fprintf(stderr, "quorvane: error: %s\n", what.c_str());
    if (exitCode_ == exit_code::kOk) exitCode_ = exit_code::kOutputFailed;
  }

  void afterStep(uint64_t steps) {
    if (monkey_) monkey_->afterStep(*engine_);
    std::optional<std::string> hash;
    if (hashEvery_ > 0 && steps % static_cast<uint64_t>(hashEvery_) == 0) {
      hash = runHash(*engine_);
      if (recording_) recording_->hash(steps, *hash);
      if (playback_) checkHash(steps, *hash);
    }
    if (trace_) trace_->afterStep(*engine_, steps, hash ? &*hash : nullptr);
    if (fightWatch_ && fightWatch_->afterStep(*engine_)) engine_->requestStop();
    if (stopAt_ >= 0 && steps >= static_cast<uint64_t>(stopAt_)) engine_->requestStop();
    if (playbackLength_ && playback_->stopsAfter(engine_->frameCount(), steps)) engine_->requestStop();
    screenshotAt(steps + pausedSteps_);
  }

  // Replays: the file's start replaces the command line's; its touches come back at their moments.
  bool loadPlayback() {
    auto loaded = loadReplay(options_.replayPath);
    if (auto* error = std::get_if<ReplayError>(&loaded)) {
      std::fprintf(stderr, "quorvane: error: --replay: %s\n", error->message.c_str());
      return false;
    }
    playbackLength_ = options_.steps < 0;
    takeReplayStart(std::get<Replay>(loaded), options_);
    hashEvery_ = options_.hashEvery;
    playback_.emplace(std::get<Replay>(std::move(loaded)));
    return true;
  }

  void checkHash(uint64_t steps, const std::string& hash) {
    std::optional<std::string> problem = playback_->mismatch(steps, hash);
    if (!problem) return;
    replayDiffers(*problem);
  }

  // A playback that ran its recording's length must end where the recording did, in the same state.
  void checkEnd() {
    if (std::optional<std::string> problem = playback_->endProblem(engine_->frameCount(), engine_->stepCount()))
      replayDiffers(*problem);
    else if (hashEvery_ <= 0 || engine_->stepCount() % static_cast<uint64_t>(hashEvery_) != 0)
      checkHash(engine_->stepCount(), runHash(*engine_));  // the recording's last state, after its last frame
  }

  void replayDiffers(const std::string& problem) {
    if (exitCode_ == exit_code::kOk) std::fprintf(stderr, "quorvane: %s\n", problem.c_str());
    if (exitCode_ == exit_code::kOk) exitCode_ = exit_code::kReplayDiffers;
  }

  void finishRecording() {
    std::string error;
    if (!recording_->finish(engine_->frameCount(), engine_->stepCount(), runHash(*engine_), &error))
      outputFailed("--record: " + error);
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
  uint64_t frames_ = 0, framesOver60Hz_ = 0;  // frames run, and those slower than 60 Hz
  std::chrono::steady_clock::time_point lastPresent_;
  int stopAt_ = -1;
  int pendingScreenshot_ = -1;
  std::unique_ptr<StepTrace> trace_;
  std::optional<ScriptPlayer> script_;
  std::optional<NewcomerBot> blueBot_;
  std::unique_ptr<Recording> recording_;
  int hashEvery_ = 0;             // hash the state every this many steps (0: never)
  bool playbackLength_ = false;   // a playback runs as long as its recording did
  std::optional<Playback> playback_;
  std::optional<MonkeyRun> monkey_;

  std::optional<FightWatch> fightWatch_;
  HouseAdService houseAds_{"Quorvane house ads"};
  HouseAdService houseTips_{"Quorvane tips"};
  std::unique_ptr<AnalyticsService> analytics_;
  uint64_t pausedSteps_ = 0;
  double pausedCarry_ = 0;
};

}  // namespace

int runGame(const Options& options) {
  if (options.tournament) return runTournament(options);
  Run run(options);
  return run.start();
}

}  // namespace qv

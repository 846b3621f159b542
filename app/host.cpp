#include "app/host.h"

#include <cstdio>
#include <memory>
#include <variant>

#include "app/demo_scene.h"
#include "app/dump.h"
#include "engine/engine.h"
#include "engine/host/input_script.h"
#include "engine/host/trace.h"
#include "engine/log.h"
#include "engine/random.h"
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

    engine_ = std::make_unique<Engine>();
    engine_->setSettings(Settings::open(options_.settingsPath.empty() ? Settings::defaultPath() : options_.settingsPath));
    addDemoScene(*engine_);

    int first = options_.scene.empty() ? 0 : engine_->sceneIndex(options_.scene);
    if (first < 0) {
      std::fprintf(stderr, "quorvane: error: --scene: no scene named '%s'\n", options_.scene.c_str());
      return 2;
    }
    engine_->loadScene(first);
    engine_->beforeStep = [this](uint64_t step) { applyScript(step); };
    engine_->afterStep = [this](uint64_t steps) { afterStep(steps); };
    return loop();
  }

 private:
  int loop() {
    while (!engine_->stopRequested()) {
      double frame = 1.0 / engine_->targetFrameRate();
      engine_->runFrame(frame);
    }
    if (trace_) trace_->flush();
    if (!options_.dumpObjectsPath.empty()) {
      std::string error;
      if (!dumpObjects(*engine_, options_.dumpObjectsPath, &error)) logError(error);
    }
    return 0;
  }

  void applyScript(uint64_t step) {
    while (nextCommand_ < script_.size() && static_cast<uint64_t>(script_[nextCommand_].step) <= step) {
      const ScriptCommand& c = script_[nextCommand_++];
      (void)c;  // touches are delivered once the input layer is wired in
    }
  }

  void afterStep(uint64_t steps) {
    if (trace_) trace_->writeStep(static_cast<int>(steps), engine_->time(), engine_->activeSceneName(), traceProbes());
    if (options_.steps >= 0 && steps >= static_cast<uint64_t>(options_.steps)) engine_->requestStop();
  }

  const Options& options_;
  std::unique_ptr<Engine> engine_;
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

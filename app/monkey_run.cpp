#include "app/monkey_run.h"

#include <cstdio>

#include "app/peak_memory.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace qv {

namespace {
// A monkey that sees no step for this many frames has left the game paused for good.
constexpr uint64_t kMonkeyStuckFrames = 30000;
}  // namespace

MonkeyRun::MonkeyRun(uint64_t seed, int screenWidth, int screenHeight) : monkey_(seed, screenWidth, screenHeight) {}

void MonkeyRun::beforeFrame(Engine& engine, const Send& send) {
  inputs_.clear();
  monkey_.beforeFrame(engine, inputs_);
  for (const InputEvent& e : inputs_) send(e);
  if (engine.activeSceneName() != lastScene_) {
    lastScene_ = engine.activeSceneName();
    ++sceneChanges_;
  }
}

void MonkeyRun::afterStep(const Engine& engine) {
  lastStepFrame_ = engine.frameCount();
  watch_.afterStep(engine);
  // The game manager counts the games of one sitting and starts again at 0 with a new manager.
  int games = GameManager::instance ? GameManager::instance->nombreParty : 0;
  if (games > lastGames_) fightsEnded_ += games - lastGames_;
  lastGames_ = games;
}

bool MonkeyRun::stuck(const Engine& engine) const {
  if (engine.frameCount() - lastStepFrame_ <= kMonkeyStuckFrames) return false;
  logError("monkey: no step ran for " + std::to_string(kMonkeyStuckFrames) + " frames; the game stays paused");
  return true;
}

bool MonkeyRun::report(const Engine& engine) const {
  std::fprintf(stderr,
               "monkey: %llu steps, %llu frames, %llu gestures, %d scene changes, %d fights ended, peak memory %.1f MB\n",
               static_cast<unsigned long long>(engine.stepCount()), static_cast<unsigned long long>(engine.frameCount()),
               static_cast<unsigned long long>(monkey_.gestures()), sceneChanges_, fightsEnded_, peakMemoryMegabytes());
  watch_.report();
  return watch_.faults().empty();
}

}  // namespace qv

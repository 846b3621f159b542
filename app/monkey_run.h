// A soak run's monkey at work: its touches before each frame, and what it saw of the game (scene
// changes, fights ended, frames since the last step) for the report at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/input_event.h"
#include "app/monkey.h"

namespace qv {

class Engine;

class MonkeyRun {
 public:
  using Send = std::function<void(const InputEvent&)>;
  MonkeyRun(uint64_t seed, int screenWidth, int screenHeight);

  void beforeFrame(Engine& engine, const Send& send);
  void afterStep(const Engine& engine);
  // No step ran for so long that the game stays paused for good.
  bool stuck(const Engine& engine) const;
  // The one-line summary on stderr.
  void report(const Engine& engine) const;

 private:
  Monkey monkey_;
  std::vector<InputEvent> inputs_;
  uint64_t lastStepFrame_ = 0;
  std::string lastScene_;
  int sceneChanges_ = 0;
  int lastGames_ = 0, fightsEnded_ = 0;
};

}  // namespace qv

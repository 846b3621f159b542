// A soak run's monkey at work: its touches, keys and pad input before each frame, and what it saw of
// the game (scene changes, fights ended, frames since the last step, objects, weapons, memory) for the
// report at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/input_event.h"
#include "app/monkey.h"
#include "app/monkey_watch.h"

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
  // The summary on stderr; false when the watch found a fault.
  bool report(const Engine& engine) const;

 private:
  Monkey monkey_;
  MonkeyWatch watch_;
  std::vector<InputEvent> inputs_;
  uint64_t lastStepFrame_ = 0;
  std::string lastScene_;
  int sceneChanges_ = 0;
  int lastGames_ = 0, fightsEnded_ = 0;
};

}  // namespace qv

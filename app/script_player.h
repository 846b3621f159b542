// Plays an input script during a run: before each step, the commands due become touches. Taps and
// holds aim at the named object where it is on the screen at that moment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/input_event.h"
#include "engine/host/input_script.h"
#include "engine/math.h"

namespace qv {

class Engine;

class ScriptPlayer {
 public:
  using Send = std::function<void(const InputEvent&)>;
  // `path` only names the script in warnings.
  ScriptPlayer(std::string path, std::vector<ScriptCommand> script);

  // Sends the touches of every command due before this step. A name missing from the screen is
  // logged and its command skipped.
  void beforeStep(Engine& engine, uint64_t step, const Send& send);

 private:
  std::string path_;
  std::vector<ScriptCommand> script_;
  size_t next_ = 0;
  // One more finger than the script's own: the one taps use.
  bool held_[kScriptFingerCount + 1] = {};
  Vec2 lastHold_[kScriptFingerCount + 1];
};

}  // namespace qv

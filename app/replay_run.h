// A replay during a run: recording one as the run goes, or playing one back, with its touches at
// their moments and its hashes checked against the run's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/replay.h"

namespace qv {

class Engine;

// What a recording keeps of the command line, on a screen of that size.
ReplayStart replayStartOf(const Options& options, int screenW, int screenH);
// A playback's start replaces the command line's; the steps and hashes asked for stay if given.
void takeReplayStart(const Replay& replay, Options& options);

class Recording {
 public:
  explicit Recording(ReplayStart start);
  void input(InputMoment moment, uint64_t at, const InputEvent& event);
  void hash(uint64_t step, std::string hex);
  // Writes the file; false with *error set when it cannot.
  bool finish(const std::string& path, uint64_t frames, uint64_t steps, std::string* error);

 private:
  Replay replay_;
};

class Playback {
 public:
  explicit Playback(Replay replay);
  const Replay& replay() const { return replay_; }
  // Gives the engine every recorded touch due by this frame (or step).
  void play(Engine& engine, InputMoment moment, uint64_t at);
  // The recorded hash when the one after this step differs from it, else null.
  const std::string* mismatch(uint64_t step, const std::string& hash);

 private:
  Replay replay_;
  std::vector<TimedInput> frameInputs_, stepInputs_;
  size_t nextFrameInput_ = 0, nextStepInput_ = 0, nextHash_ = 0;
};

}  // namespace qv

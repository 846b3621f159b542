// A replay during a run: recording one as the run goes, or playing one back, with its touches at
// their moments and its hashes checked against the run's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/replay.h"
#include "engine/platform/output_file.h"

namespace qv {

class Engine;
class Settings;

// A recording made without --hash-every still proves itself: a hash every this many steps.
inline constexpr int kRecordingHashEvery = 100;

// What a recording keeps of the command line, on a screen of that size, with the network state and
// the stored values the run starts with.
ReplayStart replayStartOf(const Options& options, int screenW, int screenH, bool network, const Settings& settings);
// A playback's start replaces the command line's, with its hash interval; the steps asked for stay if given.
void takeReplayStart(const Replay& replay, Options& options);

class Recording {
 public:
  // Opens the file at once, so a path that cannot be written stops the run before it plays.
  static std::unique_ptr<Recording> open(const std::string& path, ReplayStart start, std::string* error);
  int hashEvery() const { return replay_.start.hashEvery; }
  void input(InputMoment moment, uint64_t at, const InputEvent& event);
  void hash(uint64_t step, std::string hex);
  // Writes the file with the run's length and the hash of its last state; false with *error set.
  bool finish(uint64_t frames, uint64_t steps, const std::string& lastHash, std::string* error);

 private:
  Recording(std::unique_ptr<OutputFile> file, ReplayStart start);
  std::unique_ptr<OutputFile> file_;
  Replay replay_;
};

class Playback {
 public:
  explicit Playback(Replay replay);
  const Replay& replay() const { return replay_; }
  // Gives the engine every recorded touch due by this frame (or step).
  void play(Engine& engine, InputMoment moment, uint64_t at);
  // When the hash after this step differs from the recorded one: what to tell the player, with the
  // likely cause. Nothing when it matches or none was recorded.
  std::optional<std::string> mismatch(uint64_t step, const std::string& hash);
  // Whether a playback of the whole recording stops after this step of frame `frame` (0 the first):
  // the recording's last step in its last frame, or a step past its last.
  bool stopsAfter(uint64_t frame, uint64_t steps) const;
  // When the playback stopped elsewhere than its recording did (steps, frames): what to tell the
  // player. Nothing when it ended where the recording did.
  std::optional<std::string> endProblem(uint64_t frames, uint64_t steps) const;

 private:
  Replay replay_;
  std::vector<TimedInput> frameInputs_, stepInputs_;
  size_t nextFrameInput_ = 0, nextStepInput_ = 0, nextHash_ = 0;
};

}  // namespace qv

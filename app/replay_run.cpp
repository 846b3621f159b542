#include "app/replay_run.h"

namespace qv {

ReplayStart replayStartOf(const Options& options, int screenW, int screenH) {
  ReplayStart s;
  s.seed = options.seed;
  s.screenW = screenW;
  s.screenH = screenH;
  s.scene = options.scene;
  s.quick = options.quick;
  s.hashEvery = options.hashEvery;
  return s;
}

void takeReplayStart(const Replay& replay, Options& options) {
  const ReplayStart& s = replay.start;
  options.seed = s.seed;
  options.screenW = s.screenW;
  options.screenH = s.screenH;
  options.scene = s.scene;
  options.quick = s.quick;
  if (options.hashEvery == 0) options.hashEvery = s.hashEvery;
  if (options.steps < 0) options.steps = static_cast<int>(replay.steps);
}

Recording::Recording(ReplayStart start) { replay_.start = std::move(start); }

void Recording::input(InputMoment moment, uint64_t at, const InputEvent& event) {
  replay_.inputs.push_back({moment, at, event});
}

void Recording::hash(uint64_t step, std::string hex) { replay_.hashes.push_back({step, std::move(hex)}); }

bool Recording::finish(const std::string& path, uint64_t frames, uint64_t steps, std::string* error) {
  replay_.frames = frames;
  replay_.steps = steps;
  return saveReplay(path, replay_, error);
}

Playback::Playback(Replay replay) : replay_(std::move(replay)) {
  for (const TimedInput& in : replay_.inputs)
    (in.moment == InputMoment::BeforeFrame ? frameInputs_ : stepInputs_).push_back(in);
}

void Playback::play(Engine& engine, InputMoment moment, uint64_t at) {
  std::vector<TimedInput>& list = moment == InputMoment::BeforeFrame ? frameInputs_ : stepInputs_;
  size_t& next = moment == InputMoment::BeforeFrame ? nextFrameInput_ : nextStepInput_;
  while (next < list.size() && list[next].at <= at) applyInput(engine, list[next++].event);
}

const std::string* Playback::mismatch(uint64_t step, const std::string& hash) {
  const std::vector<StepHash>& recorded = replay_.hashes;
  while (nextHash_ < recorded.size() && recorded[nextHash_].step < step) ++nextHash_;
  if (nextHash_ == recorded.size() || recorded[nextHash_].step != step || recorded[nextHash_].hex == hash) return nullptr;
  return &recorded[nextHash_].hex;
}

}  // namespace qv

/*
 * Carries a run's start, inputs and hashes into a replay and back out. A recording collects them
 * in memory and writes the file only in finish, so a run that never gets there leaves no events
 * behind. A playback splits the inputs into a frame list and a step list, each with a cursor that
 * only moves forward, as does the one over the hashes. Calls to play and mismatch must therefore
 * come with numbers that do not go down.
 */
#include "app/replay_run.h"

#include "engine/settings.h"

namespace qv {

ReplayStart replayStartOf(const Options& options, int screenW, int screenH, bool network, const Settings& settings) {
  ReplayStart s;
  s.seed = options.seed;
  s.screenW = screenW;
  s.screenH = screenH;
  s.scene = options.scene;
  s.quick = options.quick;
  s.hashEvery = options.hashEvery > 0 ? options.hashEvery : kRecordingHashEvery;
  s.network = network;
  s.settings = settings.values();
  return s;
}

// The recorded network flag and stored settings are not copied; they stay in replay.start.
void takeReplayStart(const Replay& replay, Options& options) {
  const ReplayStart& s = replay.start;
  options.seed = s.seed;
  options.screenW = s.screenW;
  options.screenH = s.screenH;
  options.scene = s.scene;
  options.quick = s.quick;
  options.hashEvery = s.hashEvery;
  if (options.steps < 0) options.steps = static_cast<int>(replay.steps);
}

std::unique_ptr<Recording> Recording::open(const std::string& path, ReplayStart start, std::string* error) {
  std::unique_ptr<OutputFile> file = OutputFile::open(path, error);
  if (!file) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Recording>(new Recording(std::move(file), std::move(start)));
}

Recording::Recording(std::unique_ptr<OutputFile> file, ReplayStart start) : file_(std::move(file)) {
  replay_.start = std::move(start);
}

void Recording::input(InputMoment moment, uint64_t at, const InputEvent& event) {
  replay_.inputs.push_back({moment, at, event});
}

void Recording::hash(uint64_t step, std::string hex) { replay_.hashes.push_back({step, std::move(hex)}); }

bool Recording::finish(uint64_t frames, uint64_t steps, const std::string& lastHash, std::string* error) {
  replay_.frames = frames;
  replay_.steps = steps;
  // The last state gets a hash even between intervals: at one every 100 steps, a run of 250 has
  // hashes at 100, 200 and 250. A run of 200 already has its last one and gets no second.
  if (replay_.hashes.empty() || replay_.hashes.back().step < steps) replay_.hashes.push_back({steps, lastHash});
  file_->write(formatReplay(replay_));
  return file_->close(error);
}

Playback::Playback(Replay replay) : replay_(std::move(replay)) {
  // Reads the member, since the parameter has been moved from; the recorded order is kept within
  // each list.
  for (const TimedInput& in : replay_.inputs)
    (in.moment == InputMoment::BeforeFrame ? frameInputs_ : stepInputs_).push_back(in);
}

void Playback::play(Engine& engine, InputMoment moment, uint64_t at) {
  std::vector<TimedInput>& list = moment == InputMoment::BeforeFrame ? frameInputs_ : stepInputs_;
  // The cursor is a reference, so progress lasts between calls: with inputs at 3, 3 and 7, a call
  // for 5 sends two and leaves the third waiting.
  size_t& next = moment == InputMoment::BeforeFrame ? nextFrameInput_ : nextStepInput_;
  while (next < list.size() && list[next].at <= at) applyInput(engine, list[next++].event);
}

std::optional<std::string> Playback::mismatch(uint64_t step, const std::string& hash) {
  const std::vector<StepHash>& recorded = replay_.hashes;
  while (nextHash_ < recorded.size() && recorded[nextHash_].step < step) ++nextHash_;
  // A step without a recorded hash passes: with hashes at 100 and 200, step 150 moves the cursor
  // to 200 and reports nothing.
  if (nextHash_ == recorded.size() || recorded[nextHash_].step != step || recorded[nextHash_].hex == hash) return std::nullopt;
  std::string cause = nextHash_ == 0
      ? "its start (seed, choices, stored settings) was edited, or another build of the game made it"
      : "its stored settings or its touches before step " + std::to_string(step) +
            " were edited, or another build of the game made it";
  return "the replay differs from its recording at step " + std::to_string(step) + " (recorded " +
         recorded[nextHash_].hex + ", now " + hash + "); likely cause: " + cause;
}

bool Playback::stopsAfter(uint64_t frame, uint64_t steps) const {
  // Frames count from 0, hence the + 1: with 300 frames and 500 steps recorded, step 500 stops the
  // playback in frame 299 but not in 298.
  return steps > replay_.steps || (steps == replay_.steps && frame + 1 >= replay_.frames);
}

std::optional<std::string> Playback::endProblem(uint64_t frames, uint64_t steps) const {
  if (steps == replay_.steps && frames == replay_.frames) return std::nullopt;
  std::string where = steps != replay_.steps ? "step " + std::to_string(steps) + ", its recording at step " + std::to_string(replay_.steps)
                                             : "frame " + std::to_string(frames) + ", its recording at frame " + std::to_string(replay_.frames);
  return "the replay ended at " + where + "; likely cause: the recording's end line was edited, or the run went " +
         "another way where no hash was kept (another build of the game)";
}

}  // namespace qv

// A recorded run: how it started, every touch, key and pad input with the moment it reached the engine,
// and hashes of the state at chosen steps, so a playback can prove it is the same run.
//
// The file is text, one record a line:
//   quorvane-replay 2                 the format, always the first line
//   seed N / screen W H / scene NAME / start MODE / ai-level N / weapon-blue N / weapon-red N / map N /
//   life-bars N / left-handed N / blue-ai N / hash-every K / network 0|1
//                                     each once, in any order; "-" or -1 means not given
//   setting int|float|string KEY VALUE
//                                     one a stored value the run started with; KEY and VALUE have
//                                     every byte outside ! to ~ and every % written as %XX, and an
//                                     empty one is a lone %
//   events
//   f FRAME down|move|up FINGER X Y   a touch before that frame (the window's, the monkey's)
//   s STEP down|move|up FINGER X Y    a touch before that step (an input script's)
//   f FRAME key down|up NAME          a key (back, up, down, left, right, enter, char:C)
//   f FRAME pad N added|removed       a game controller plugged in or out
//   f FRAME pad N stick X Y           its left stick, each axis -1..1
//   f FRAME pad N press|release BTN   a button (south, back, start, up, down, left, right)
//   f FRAME cancel                    every touch, key and button dropped (focus lost)
//   f FRAME resize W H                the screen changed size
//   h STEP HEX                        the state hash after that step
//   end FRAMES STEPS EVENTS HASHES    always the last line: how long the run was, how many records
// The stored settings come back in memory: a playback never reads or writes a settings file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/input_event.h"
#include "core/quick_start.h"
#include "engine/settings.h"

namespace qv {

inline constexpr int kReplayFormat = 2;

enum class InputMoment { BeforeFrame, BeforeStep };

struct TimedInput {
  InputMoment moment = InputMoment::BeforeFrame;
  uint64_t at = 0;  // frame or step number
  InputEvent event;
  bool operator==(const TimedInput&) const = default;
};

struct StepHash {
  uint64_t step = 0;
  std::string hex;
  bool operator==(const StepHash&) const = default;
};

// What the run was started with; the same fields as the command line's.
struct ReplayStart {
  uint64_t seed = 1;
  int screenW = 1920, screenH = 1080;
  std::string scene;  // empty = the first scene
  QuickStart quick;   // an empty start = no quick start
  int hashEvery = 0;
  bool network = false;       // whether the network was reachable (never while offline)
  Settings::Values settings;  // the stored values the run started with
  bool operator==(const ReplayStart&) const = default;
};

struct Replay {
  ReplayStart start;
  std::vector<TimedInput> inputs;  // in the order they happened
  std::vector<StepHash> hashes;    // by step
  uint64_t frames = 0, steps = 0;  // how long the run was
  bool operator==(const Replay&) const = default;
};

// "FILE:LINE: what is wrong", or "FILE: what is wrong" for the file as a whole.
struct ReplayError {
  std::string message;
};

std::string formatReplay(const Replay& replay);
std::variant<Replay, ReplayError> parseReplay(std::string_view text, std::string_view sourceName);

// Reads a recording of at most kMaxRecordingBytes.
std::variant<Replay, ReplayError> loadReplay(const std::string& path);

}  // namespace qv

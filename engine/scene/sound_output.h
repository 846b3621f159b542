// What audio sources play through. The host plugs in the mixer at start; with nothing plugged in
// (headless runs, tests) every source is silent and nothing else changes.
#pragma once

#include <string_view>

namespace qv {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Volumes are final: the source has already scaled them.
  virtual void playOnce(std::string_view clip, float volume) = 0;
  // Starts a looping voice and returns its id, or 0 when the clip is unknown.
  virtual int startLoop(std::string_view clip, float volume) = 0;
  virtual void setLoopVolume(int voice, float volume) = 0;
  virtual void stopLoop(int voice) = 0;
};

// Not owned. Null silences every source.
void setSoundOutput(SoundOutput* output);
SoundOutput* soundOutput();

}  // namespace qv

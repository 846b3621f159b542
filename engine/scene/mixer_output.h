// Audio sources' way into the mixer: clips by name from the clip bank, voices in the mixer. The host
// plugs one in with setSoundOutput; tests and offline renders can use a bare mixer.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/scene/sound_output.h"

namespace qv {

class AudioDevice;
class ClipBank;
class Mixer;

class MixerOutput final : public SoundOutput {
 public:
  // Through the sound card's mixer, holding its lock for each call.
  MixerOutput(AudioDevice& device, const ClipBank& clips) : device_(&device), clips_(clips) {}
  // Straight into a mixer nobody else touches.
  MixerOutput(Mixer& mixer, const ClipBank& clips) : mixer_(&mixer), clips_(clips) {}

  void playOnce(std::string_view clip, float volume) override;
  int startLoop(std::string_view clip, float volume) override;
  void setLoopVolume(int voice, float volume) override;
  void stopLoop(int voice) override;

 private:
  template <class F>
  void withMixer(F&& f);
  // Logs an unknown name once, so a typo costs one line and not one a hit.
  bool known(std::string_view clip);

  AudioDevice* device_ = nullptr;
  Mixer* mixer_ = nullptr;
  const ClipBank& clips_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace qv

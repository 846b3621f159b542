// What audio sources play through in a real run: clips by name from the bank, voices in the
// device's mixer. The host plugs it in with setSoundOutput().
#pragma once

#include <set>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_bank.h"
#include "engine/scene/sound_output.h"

namespace qv {

class SoundPlayer final : public SoundOutput {
 public:
  // Neither is owned; both outlive the player.
  SoundPlayer(const ClipBank& clips, AudioDevice& device) : clips_(clips), device_(device) {}

  void playOnce(std::string_view clip, float volume) override;
  int startLoop(std::string_view clip, float volume) override;
  void setLoopVolume(int voice, float volume) override;
  void stopLoop(int voice) override;

 private:
  // The clip, or null after one warning per unknown name.
  const Clip* find(std::string_view name);

  const ClipBank& clips_;
  AudioDevice& device_;
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace qv

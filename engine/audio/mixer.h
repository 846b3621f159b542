// Plays clips: one-shot voices and looping ones, summed into a float buffer with soft clipping.
// Not thread-safe on its own: the AudioDevice holds its lock around every call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/synth.h"

namespace qv {

// 0 is no voice.
using VoiceId = int;

class Mixer {
 public:
  // Past `maxVoices` the oldest one-shot voice makes room (the oldest loop, if all are loops).
  explicit Mixer(int maxVoices = 32);

  // The clip must outlive its voices (the clip bank lives as long as the game).
  // Gain is volume x source volume x master volume.
  VoiceId play(const Clip& clip, float volume = 1, float sourceVolume = 1);
  VoiceId loop(const Clip& clip, float volume = 1);
  // Changes glide over one mix call, so a volume set every frame never crackles.
  void setVolume(VoiceId voice, float volume);
  // Fades out over a few milliseconds.
  void stop(VoiceId voice);
  void stopAll();
  bool playing(VoiceId voice) const;
  int voiceCount() const;

  void setMasterVolume(float volume) { master_ = volume; }
  float masterVolume() const { return master_; }

  // Fills `frames` frames of `channels` interleaved floats (1 or 2), replacing what was there.
  void mix(float* out, int frames, int channels);

 private:
  struct Voice {
    const Clip* clip = nullptr;  // null: free
    VoiceId id = 0;
    size_t position = 0;
    float volume = 1;   // what the voice should be at, before the master volume
    float applied = 0;  // the gain used at the end of the last mix
    bool looping = false;
    bool stopping = false;
    uint64_t started = 0;
  };
  Voice* find(VoiceId voice);
  const Voice* find(VoiceId voice) const;
  VoiceId start(const Clip& clip, float gain, bool looping);

  std::vector<Voice> voices_;
  std::vector<float> scratch_;  // the mono sum, sized once
  float master_ = 1;
  VoiceId nextId_ = 1;
  uint64_t startCount_ = 0;
};

// The soft limiter the mixer ends with: straight up to 0.8, then easing into +-1.
float softClip(float x);

}  // namespace qv

// The sound card: feeds a mixer from the system's audio thread. When no device opens (headless
// runs, machines without sound) it says so once and stays silent; the game never waits on audio.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/audio/mixer.h"

namespace qv {

class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the default output as 32-bit float at 44100 Hz. False, with one log line, without one.
  bool start();
  void close();
  bool active() const { return device_ != 0; }
  int channels() const { return channels_; }
  // Frames the audio thread has asked for so far: shows the device is really running.
  int64_t framesMixed() const { return framesMixed_.load(); }

  // The mixer, with the audio thread held off for as long as the lock lives.
  class Lock {
   public:
    explicit Lock(AudioDevice& device);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    Mixer& mixer() { return device_.mixer_; }
    Mixer* operator->() { return &device_.mixer_; }

   private:
    AudioDevice& device_;
  };
  Lock lock() { return Lock(*this); }

 private:
  static void feed(void* self, uint8_t* stream, int bytes);

  Mixer mixer_;
  uint32_t device_ = 0;
  int channels_ = 2;
  bool audioStarted_ = false;
  std::atomic<int64_t> framesMixed_{0};
};

}  // namespace qv

/*
 * Opens SDL audio and an output device, whose callback then pulls samples from the mixer. The game
 * and the callback share that mixer, so game code reaches it through Lock, which takes the same
 * device lock SDL holds around the callback. close() undoes the two opening steps in reverse
 * order, and repeating it does nothing.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/log.h"

namespace qv {

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::start() {
  if (device_) return true;
  if (!audioStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      logInfo(std::string("no sound: audio did not start (") + SDL_GetError() + ")");
      return false;
    }
    audioStarted_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 12 ms: short enough that hits sound with the hit
  want.callback = [](void* self, Uint8* stream, int bytes) { feed(self, stream, bytes); };
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!device_) {
    logInfo(std::string("no sound: no audio device (") + SDL_GetError() + ")");
    // Undoes the subsystem start, so a later start() can try again from the beginning.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    return false;
  }
  channels_ = have.channels >= 2 ? 2 : 1;
  // SDL opens devices paused, so channels_ is set before the first callback divides by it.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::close() {
  if (device_) {
    SDL_CloseAudioDevice(device_);  // waits for the audio thread to finish its callback
    device_ = 0;
  }
  if (audioStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
  }
}

// Runs on the audio thread, under the device lock.
void AudioDevice::feed(void* self, uint8_t* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  // Stereo example: 4096 bytes are 1024 floats, or 512 frames.
  int frames = bytes / static_cast<int>(sizeof(float)) / device->channels_;
  device->mixer_.mix(reinterpret_cast<float*>(stream), frames, device->channels_);
  device->framesMixed_ += frames;
}

AudioDevice::Lock::Lock(AudioDevice& device) : device_(device) {
  if (device_.device_) SDL_LockAudioDevice(device_.device_);
}

AudioDevice::Lock::~Lock() {
  if (device_.device_) SDL_UnlockAudioDevice(device_.device_);
}

}  // namespace qv

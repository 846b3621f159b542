/*
 * Looks clips up by name and forwards each request to a mixer: the one given directly, or the
 * device's, locked for the length of that request.
 */
#include "engine/scene/mixer_output.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_bank.h"
#include "engine/audio/mixer.h"
#include "engine/log.h"

namespace qv {

template <class F>
void MixerOutput::withMixer(F&& f) {
  if (mixer_) {
    f(*mixer_);
  } else {
    AudioDevice::Lock lock(*device_);
    f(lock.mixer());
  }
}

bool MixerOutput::known(std::string_view clip) {
  if (clips_.find(clip)) return true;
  if (reported_.insert(std::string(clip)).second) logWarning("no sound named " + std::string(clip));
  return false;
}

void MixerOutput::playOnce(std::string_view clip, float volume) {
  if (!known(clip)) return;
  // Lookup and logging stay outside withMixer, so the device lock covers only the mixer call.
  const Clip* c = clips_.find(clip);
  withMixer([&](Mixer& m) { m.play(*c, volume); });
}

int MixerOutput::startLoop(std::string_view clip, float volume) {
  if (!known(clip)) return 0;
  const Clip* c = clips_.find(clip);
  VoiceId voice = 0;
  // withMixer returns nothing, so the id comes out through the captured variable.
  withMixer([&](Mixer& m) { voice = m.loop(*c, volume); });
  return voice;
}

void MixerOutput::setLoopVolume(int voice, float volume) {
  withMixer([&](Mixer& m) { m.setVolume(voice, volume); });
}

void MixerOutput::stopLoop(int voice) {
  withMixer([&](Mixer& m) { m.stop(voice); });
}

}  // namespace qv

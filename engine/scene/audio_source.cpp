/*
 * Plays an object's sounds through one shared output, which is set from outside and may be null. A
 * loop is tracked by its voice number, where 0 means none; one-shots are handed over and not
 * tracked, so stop() and later volume changes do not reach them.
 */
#include "engine/scene/audio_source.h"

#include <string>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/scene/sound_output.h"

namespace qv {

namespace {
SoundOutput* g_output = nullptr;
}  // namespace

void setSoundOutput(SoundOutput* output) { g_output = output; }
SoundOutput* soundOutput() { return g_output; }

// A refused volume leaves the source at its initial volume of 1.
AudioSource::AudioSource(std::string clip, bool loop, float volume) : clip_(std::move(clip)), loop_(loop) {
  if (isFinite(volume))
    volume_ = clampValue(volume, 0.0f, 1.0f);
  else
    logError("refused a non-finite volume for the source of " + clip_);
}

void AudioSource::setVolume(float volume) {
  if (!isFinite(volume)) {
    logError("refused a non-finite volume for " + object().path());
    return;
  }
  volume_ = clampValue(volume, 0.0f, 1.0f);
  if (voice_ != 0 && g_output) g_output->setLoopVolume(voice_, volume_);
}

void AudioSource::setClip(std::string clip) {
  if (clip == clip_) return;
  // True only for a loop, so changing the clip of a one-shot source does not replay it.
  bool wasPlaying = isPlaying();
  // Must come before play(), which returns early while a voice is held.
  stop();
  clip_ = std::move(clip);
  if (wasPlaying) play();
}

void AudioSource::play() {
  if (clip_.empty()) {
    logWarning(object().path() + ": audio source has no clip to play");
    return;
  }
  if (!g_output) return;
  if (!loop_) {
    if (volume_ > 0) g_output->playOnce(clip_, volume_);
    return;
  }
  if (voice_ != 0) return;
  voice_ = g_output->startLoop(clip_, volume_);
}

void AudioSource::stop() {
  if (voice_ != 0 && g_output) g_output->stopLoop(voice_);
  voice_ = 0;
}

void AudioSource::playOneShot(std::string_view clip, float volume) {
  if (!isFinite(volume)) {
    logError("refused a non-finite one-shot volume for " + object().path());
    return;
  }
  // A one-shot at 0.5 from a source at 0.4 plays at 0.2.
  float v = clampValue(volume, 0.0f, 1.0f) * volume_;
  if (v <= 0 || !g_output) return;
  g_output->playOnce(clip, v);
}

void AudioSource::activated() {
  if (playOnActivate) play();
}

void AudioSource::deactivated() { stop(); }
// Harmless after deactivated(), since stop() has already reset the voice to 0.
void AudioSource::destroying() { stop(); }

}  // namespace qv

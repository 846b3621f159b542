#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
// The mono sum is built in blocks of this many frames: no allocation in the audio callback.
constexpr int kBlock = 512;
}  // namespace

float softClip(float x) {
  float a = std::fabs(x);
  if (a <= 0.8f) return x;
  float eased = 0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f);
  return x < 0 ? -eased : eased;
}

Mixer::Mixer(int maxVoices) : voices_(static_cast<size_t>(std::max(maxVoices, 1))), scratch_(kBlock) {}

Mixer::Voice* Mixer::find(VoiceId voice) {
  if (voice == 0) return nullptr;
  for (Voice& v : voices_) {
    if (v.clip && v.id == voice) return &v;
  }
  return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId voice) const { return const_cast<Mixer*>(this)->find(voice); }

VoiceId Mixer::start(const Clip& clip, float gain, bool looping) {
  if (clip.samples.empty()) return 0;
  Voice* slot = nullptr;
  for (Voice& v : voices_) {
    if (!v.clip) {
      slot = &v;
      break;
    }
  }
  if (!slot) {
    // Full: the oldest one-shot goes first, so music keeps playing.
    for (bool takeLoops : {false, true}) {
      for (Voice& v : voices_) {
        if (v.looping == takeLoops && (!slot || v.started < slot->started)) slot = &v;
      }
      if (slot) break;
    }
  }
  *slot = Voice{};
  slot->clip = &clip;
  slot->id = nextId_++;
  if (nextId_ <= 0) nextId_ = 1;
  slot->volume = gain;
  slot->applied = gain * master_;  // starts at full level: the attack is part of the clip
  slot->looping = looping;
  slot->started = ++startCount_;
  return slot->id;
}

VoiceId Mixer::play(const Clip& clip, float volume, float sourceVolume) {
  return start(clip, std::max(volume * sourceVolume, 0.0f), false);
}

VoiceId Mixer::loop(const Clip& clip, float volume) { return start(clip, std::max(volume, 0.0f), true); }

void Mixer::setVolume(VoiceId voice, float volume) {
  if (Voice* v = find(voice); v && !v->stopping) v->volume = std::max(volume, 0.0f);
}

void Mixer::stop(VoiceId voice) {
  if (Voice* v = find(voice)) {
    v->stopping = true;
    v->volume = 0;
  }
}

void Mixer::stopAll() {
  for (Voice& v : voices_) {
    if (v.clip) {
      v.stopping = true;
      v.volume = 0;
    }
  }
}

bool Mixer::playing(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && !v->stopping;
}

int Mixer::voiceCount() const {
  int n = 0;
  for (const Voice& v : voices_) n += v.clip && !v.stopping ? 1 : 0;
  return n;
}

void Mixer::mix(float* out, int frames, int channels) {
  channels = std::clamp(channels, 1, 2);
  int done = 0;
  // Gains glide from where they were to where they should be across the whole call.
  while (done < frames) {
    int n = std::min(kBlock, frames - done);
    std::fill(scratch_.begin(), scratch_.begin() + n, 0.0f);
    for (Voice& v : voices_) {
      if (!v.clip) continue;
      const Samples& s = v.clip->samples;
      float target = v.volume * master_;
      // Of the gap left, this block covers its share of the remaining frames.
      float step = (target - v.applied) / static_cast<float>(frames - done);
      float g = v.applied;
      for (int i = 0; i < n; ++i) {
        if (v.position >= s.size()) {
          if (!v.looping) break;
          v.position = 0;
        }
        g += step;
        scratch_[static_cast<size_t>(i)] += s[v.position++] * g;
      }
      v.applied = v.applied + step * static_cast<float>(n);
      bool finished = !v.looping && v.position >= s.size();
      bool faded = v.stopping && v.applied <= 1e-5f && done + n == frames;
      if (finished || faded) v.clip = nullptr;
    }
    for (int i = 0; i < n; ++i) {
      float y = softClip(scratch_[static_cast<size_t>(i)]);
      for (int c = 0; c < channels; ++c) out[(done + i) * channels + c] = y;
    }
    done += n;
  }
}

}  // namespace qv

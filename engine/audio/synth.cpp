/*
 * Builds mono clips as float buffers: sources create them, envelopes, filters and level stages
 * rewrite them in place, and the mixing helpers join them. Lengths in seconds go through frames(),
 * so they all round the same way. The one changing state kept between calls is the noise
 * generator's, and each random() draw moves it on. Adding, removing or reordering noise or plucked
 * sounds on one Synth therefore changes the noise in those built after them.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kFs = static_cast<float>(kSampleRate);

// The step correction that takes the worst aliasing out of hard edges (PolyBLEP).
float blep(float t, float dt) {
  // t is the phase since the edge and dt the phase step of one sample, so just the samples next to
  // an edge are changed. At t = 0 this gives -1, which turns the square's +1 into 0, the middle of
  // its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// The gliding frequency at fraction t of the way through, evenly in pitch.
float glide(float from, float to, float t) { return from * std::pow(to / from, t); }

float clampHz(float hz) { return std::clamp(hz, 20.0f, 0.45f * kFs); }

enum class FilterMode { Low, High, Band };

// A state-variable filter (trapezoidal form), stable under fast sweeps.
template <FilterMode M>
void filter(Samples& s, float startHz, float endHz, float q) {
  if (s.empty()) return;
  startHz = clampHz(startHz);
  endHz = clampHz(endHz);
  // Damping is the inverse of q; the floor keeps a zero or negative q from dividing by zero or
  // turning the damping negative.
  float k = 1 / std::max(q, 0.05f);
  float ic1 = 0, ic2 = 0;
  float a1 = 0, a2 = 0, a3 = 0;
  size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    // Sample 0 passes this test too, so the coefficients are set before their first use.
    if (i % 16 == 0) {  // the sweep moves slowly next to the sample rate
      float hz = glide(startHz, endHz, static_cast<float>(i) / static_cast<float>(n));
      float g = std::tan(3.14159265f * hz / kFs);
      a1 = 1 / (1 + g * (g + k));
      a2 = g * a1;
      a3 = g * a2;
    }
    float v0 = s[i];
    float v3 = v0 - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    // Both integrator states carry over to the next sample and must be updated after v1 and v2,
    // which are worked out from the old ones.
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    // v2 is the low-pass output and v1 the band-pass one. v1 peaks at 1/k in the centre, so
    // multiplying by k brings that peak to 1.
    if constexpr (M == FilterMode::Low) s[i] = v2;
    else if constexpr (M == FilterMode::High) s[i] = v0 - k * v1 - v2;
    else s[i] = k * v1;
  }
}

// tanh near enough for saturation, at a fraction of the cost.
float softTanh(float x) {
  // The curve reaches exactly 1 at x = 3 (3 * 36 / 108), so the cut-off joins it without a step.
  if (x > 3) return 1;
  if (x < -3) return -1;
  float x2 = x * x;
  return x * (27 + x2) / (27 + 9 * x2);
}

// One period of a sine, read with linear interpolation: far cheaper than sin() a sample.
constexpr int kSineSize = 2048;
const float* sineTable() {
  static const auto table = [] {
    // One entry more than the period, so that reading table[i + 1] from the last step stays inside
    // the array.
    std::array<float, kSineSize + 1> t{};
    for (int i = 0; i <= kSineSize; ++i) t[static_cast<size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kSineSize);
    return t;
  }();
  return table.data();
}

// Needs a phase in [0, 1): 0.25 reads entry 512, the top of the sine, while 1 would read past the
// table.
float sineAt(const float* table, float phase) {
  float x = phase * kSineSize;
  int i = static_cast<int>(x);
  float f = x - static_cast<float>(i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

// A pitched wave with its glide and vibrato. The glide is a fixed factor a sample and the
// vibrato is worked out every few samples, so nothing costly runs on every sample.
template <Wave W>
void oscillate(Samples& out, const ToneSettings& settings) {
  size_t n = out.size();
  const float* table = sineTable();
  // A start of at least 1 Hz keeps the ratio to / from finite.
  float from = std::max(settings.startHz, 1.0f);
  float to = settings.endHz > 0 ? settings.endHz : from;
  float duty = std::clamp(settings.duty, 0.02f, 0.98f);
  // The n-th root of the whole ratio: a glide from 440 to 880 Hz multiplies by 2^(1/n) on each
  // sample and has doubled after n.
  float perSample = n > 0 ? std::pow(to / from, 1.0f / static_cast<float>(n)) : 1;
  float hz = from;
  float wobble = 1;
  float phase = 0;
  for (size_t i = 0; i < n; ++i) {
    if (settings.vibratoHz > 0 && i % 16 == 0) {
      float vibratoPhase = std::fmod(settings.vibratoHz * static_cast<float>(i) / kFs, 1.0f);
      // Semitones become a frequency factor: a depth of 12 swings between half and double the
      // pitch.
      wobble = std::exp2(settings.vibratoSemitones / 12 * sineAt(table, vibratoPhase));
    }
    // The cap at half a period a sample also means that one subtraction is enough to wrap the
    // phase below.
    float dt = std::min(hz * wobble / kFs, 0.5f);
    hz *= perSample;
    float v;
    if constexpr (W == Wave::Sine) {
      v = sineAt(table, phase);
    } else if constexpr (W == Wave::Square) {
      // The phase measured from the falling edge: with duty 0.25, phase 0.25 gives 1, which wraps
      // to 0. That edge drops, so its correction is subtracted.
      float fall = phase + 1 - duty;
      if (fall >= 1) fall -= 1;
      v = (phase < duty ? 1.0f : -1.0f) + blep(phase, dt) - blep(fall, dt);
    } else if constexpr (W == Wave::Saw) {
      // The saw drops from +1 to -1 at the wrap, hence the minus sign.
      v = 2 * phase - 1 - blep(phase, dt);
    } else {
      // A triangle has corners but no jumps, so it needs no step correction. It starts at +1 and
      // reaches -1 at half the period.
      v = 4 * std::fabs(phase - 0.5f) - 1;
    }
    out[i] = v * settings.amplitude;
    phase += dt;
    if (phase >= 1) phase -= 1;
  }
}

}  // namespace

// Rounds to the nearest sample, so 0.1 s is 4410 frames; negative times give 0.
int Synth::frames(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kFs))); }

// xorshift32 on its own seed: the same noise every run.
float Synth::random() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly; dividing by 2^23 gives [0, 2), and taking 1 off centres
  // it.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1 << 23) - 1;
}

Samples Synth::silence(float seconds) { return Samples(static_cast<size_t>(frames(seconds)), 0.0f); }

Samples Synth::tone(const ToneSettings& settings) {
  size_t n = static_cast<size_t>(frames(settings.seconds));
  Samples out(n);
  switch (settings.wave) {
    case Wave::Sine: oscillate<Wave::Sine>(out, settings); break;
    case Wave::Square: oscillate<Wave::Square>(out, settings); break;
    case Wave::Saw: oscillate<Wave::Saw>(out, settings); break;
    case Wave::Triangle: oscillate<Wave::Triangle>(out, settings); break;
    case Wave::WhiteNoise:
      for (float& v : out) v = random() * settings.amplitude;
      break;
    case Wave::PinkNoise: {
      // Paul Kellet's filter: a -3 dB per octave slope from white noise.
      float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
      for (float& v : out) {
        float w = random();
        b0 = 0.99886f * b0 + w * 0.0555179f;
        b1 = 0.99332f * b1 + w * 0.0750759f;
        b2 = 0.96900f * b2 + w * 0.1538520f;
        b3 = 0.86650f * b3 + w * 0.3104856f;
        b4 = 0.55000f * b4 + w * 0.5329522f;
        b5 = -0.7616f * b5 - w * 0.0168980f;
        v = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362f) * 0.11f * settings.amplitude;
        // Set after the sum, so each sample adds the white noise of the one before.
        b6 = w * 0.115926f;
      }
      break;
    }
  }
  return out;
}

Samples Synth::noise(float seconds, float amplitude, bool pink) {
  return tone({.wave = pink ? Wave::PinkNoise : Wave::WhiteNoise, .seconds = seconds, .amplitude = amplitude});
}

Samples Synth::pluck(float hz, float seconds, float brightness, float sustain) {
  size_t n = static_cast<size_t>(frames(seconds));
  // The averaging in the loop delays half a sample; take it off the period.
  size_t period = static_cast<size_t>(std::max(2L, std::lround(kFs / std::max(hz, 20.0f) - 0.5f)));
  // The ring holds one period in whole samples, so the pitch is approximate: 440 Hz gives 100
  // samples, which with the half-sample delay sounds at about 438.8 Hz.
  Samples ring(period);
  float smooth = 0;
  float pass = 0.15f + 0.85f * std::clamp(brightness, 0.0f, 1.0f);
  for (float& v : ring) {
    // A one-pole low-pass over the noise: full brightness passes it unchanged, lower values leave
    // a duller pluck.
    smooth += (random() - smooth) * pass;
    v = smooth;
  }
  // Stays between 0.99 and 0.9999, below 1, so the ring loses energy on every pass.
  float keep = 0.990f + 0.0099f * std::clamp(sustain, 0.0f, 1.0f);
  Samples out(n);
  size_t k = 0;
  for (size_t i = 0; i < n; ++i) {
    size_t next = k + 1 == period ? 0 : k + 1;
    float v = ring[k];
    ring[k] = keep * 0.5f * (v + ring[next]);
    out[i] = v;
    k = next;
  }
  return out;
}

void Synth::attackDecay(Samples& s, float attack, float curve) {
  size_t n = s.size();
  size_t a = std::min(static_cast<size_t>(frames(attack)), n);
  // An attack of 0 frames skips the loop, so there is no division by zero.
  for (size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
  // The decay is worked out every 32 samples and drawn straight between: no pow a sample.
  size_t length = std::max<size_t>(n - a, 1);
  // Capping j at length keeps the base of pow from going negative when the last block reaches past
  // the end. Halfway through, curve 3 gives 0.125.
  auto level = [&](size_t j) { return std::pow(1 - static_cast<float>(std::min(j, length)) / static_cast<float>(length), curve); };
  for (size_t j = 0; a + j < n; j += 32) {
    float from = level(j), to = level(j + 32);
    for (size_t k = 0; k < 32 && a + j + k < n; ++k) s[a + j + k] *= from + (to - from) * static_cast<float>(k) / 32.0f;
  }
}

void Synth::adsr(Samples& s, float attack, float decay, float sustain, float release) {
  size_t n = s.size();
  float a = static_cast<float>(frames(attack)), d = static_cast<float>(frames(decay));
  // A release longer than the clip is cut to the clip's length, so it then starts at the first
  // sample.
  float r = static_cast<float>(std::min(static_cast<size_t>(frames(release)), n));
  float releaseAt = static_cast<float>(n) - r;
  for (size_t i = 0; i < n; ++i) {
    float x = static_cast<float>(i);
    float env;
    // With an attack or decay of 0 frames its test fails, so neither division sees a zero.
    if (x < a) env = x / a;
    else if (x < a + d) env = 1 - (1 - sustain) * (x - a) / d;
    else env = sustain;
    // The release scales whatever level the other stages give, so a clip too short to reach its
    // sustain still fades out.
    if (x >= releaseAt && r > 0) env *= 1 - (x - releaseAt) / r;
    s[i] *= env;
  }
}

void Synth::lowPass(Samples& s, float startHz, float endHz, float resonance) {
  filter<FilterMode::Low>(s, startHz, endHz, resonance);
}

void Synth::highPass(Samples& s, float startHz, float endHz, float resonance) {
  filter<FilterMode::High>(s, startHz, endHz, resonance);
}

void Synth::bandPass(Samples& s, float startHz, float endHz, float q) { filter<FilterMode::Band>(s, startHz, endHz, q); }

void Synth::gain(Samples& s, float factor) {
  for (float& v : s) v *= factor;
}

void Synth::saturate(Samples& s, float drive) {
  if (!(drive > 0)) return;
  // Dividing by the curve's value at full drive keeps an input of 1 at 1, whatever the drive.
  float norm = 1 / softTanh(drive);
  for (float& v : s) v = softTanh(v * drive) * norm;
}

void Synth::normalize(Samples& s, float peak) {
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::fabs(v));
  // A silent clip has no peak to scale from and is left as it is.
  if (loudest > 0) gain(s, peak / loudest);
}

void Synth::fadeEdges(Samples& s, float seconds) {
  // Each fade takes at most half the clip, so the two never overlap.
  size_t f = std::min(static_cast<size_t>(frames(seconds)), s.size() / 2);
  for (size_t i = 0; i < f; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(f);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

void Synth::mixInto(Samples& into, const Samples& part, float atSeconds, float partGain) {
  size_t at = static_cast<size_t>(frames(atSeconds));
  if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) into[at + i] += part[i] * partGain;
}

// The result is as long as the longest part. Levels add up without scaling, so the sum can go
// beyond 1.
Samples Synth::mix(std::initializer_list<const Samples*> parts) {
  Samples out;
  for (const Samples* p : parts) mixInto(out, *p);
  return out;
}

Samples Synth::concat(std::initializer_list<const Samples*> parts) {
  Samples out;
  for (const Samples* p : parts) out.insert(out.end(), p->begin(), p->end());
  return out;
}

}  // namespace qv

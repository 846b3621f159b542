// Sound synthesis for the game's clips: everything the game plays is built here at start-up,
// mono floats at 44100 Hz. Deterministic: noise comes from the synth's own generator with a fixed
// seed, never from the game's.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qv {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

struct Clip {
  Samples samples;
  float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

enum class Wave { Sine, Square, Saw, Triangle, WhiteNoise, PinkNoise };

struct ToneSettings {
  Wave wave = Wave::Sine;
  float seconds = 0.1f;
  float startHz = 440;
  float endHz = 0;            // 0 holds the start pitch; otherwise glides there (evenly in pitch)
  float amplitude = 1;
  float duty = 0.5f;          // square waves: the fraction of each period that is high
  float vibratoHz = 0;
  float vibratoSemitones = 0;
};

class Synth {
 public:
  explicit Synth(uint32_t seed = 0x5EEDu) : state_(seed) {}

  // Sources. Noise waves ignore the pitch.
  Samples tone(const ToneSettings& settings);
  Samples noise(float seconds, float amplitude = 1, bool pink = false);
  // A plucked string (Karplus-Strong): `brightness` 0..1 colours the pluck, `sustain` 0..1 how
  // long it rings.
  Samples pluck(float hz, float seconds, float brightness = 0.6f, float sustain = 0.6f);
  static Samples silence(float seconds);

  // Envelopes, in place. Attack-decay rises in `attack` seconds then falls to silence by the end,
  // `curve` > 1 falling faster at first.
  static void attackDecay(Samples& s, float attack, float curve = 3);
  static void adsr(Samples& s, float attack, float decay, float sustain, float release);

  // Filters swept from the start to the end frequency over the clip (evenly in pitch).
  static void lowPass(Samples& s, float startHz, float endHz, float resonance = 0.707f);
  static void highPass(Samples& s, float startHz, float endHz, float resonance = 0.707f);
  // Unity gain at the centre; higher q is narrower.
  static void bandPass(Samples& s, float startHz, float endHz, float q = 2);

  static void gain(Samples& s, float factor);
  // Gentle saturation for grit: drive > 1 pushes harder.
  static void saturate(Samples& s, float drive);
  // Scales so the loudest sample is `peak`.
  static void normalize(Samples& s, float peak);
  // Short fades at both ends so a clip never starts or stops with a click.
  static void fadeEdges(Samples& s, float seconds = 0.003f);

  // Adds `part` into `into` from `atSeconds`, growing it as needed.
  static void mixInto(Samples& into, const Samples& part, float atSeconds = 0, float partGain = 1);
  static Samples mix(std::initializer_list<const Samples*> parts);
  static Samples concat(std::initializer_list<const Samples*> parts);

  static int frames(float seconds);

 private:
  float random();  // uniform in [-1, 1)
  uint32_t state_;
};

}  // namespace qv

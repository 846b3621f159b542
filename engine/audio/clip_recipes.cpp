// The game's sound effects, each a short recipe over the synth. Levels are set by the bank
// afterwards, so recipes only care about shape and colour.
#include <cmath>

#include "engine/audio/clip_bank.h"
#include "engine/audio/music.h"

namespace qv {

namespace {

using S = Synth;

// An endHz of 0 means a steady pitch: sabre_hum passes it just to reach the amplitude argument,
// and still counts on whole cycles.
Samples tone(Synth& s, Wave wave, float seconds, float hz, float endHz = 0, float amplitude = 1) {
  return s.tone({.wave = wave, .seconds = seconds, .startHz = hz, .endHz = endHz, .amplitude = amplitude});
}

// The synth's effects edit a clip in place. This wrapper and the four below take the clip by value
// and return it, so effects nest in one expression; a named clip is passed with std::move to avoid
// a copy.
Samples decayed(Samples x, float attack, float curve = 3) {
  S::attackDecay(x, attack, curve);
  return x;
}

// Attack, decay and release are in seconds, while sustain is a level. The time the three leave
// over is held at that level.
Samples shaped(Samples x, float attack, float decay, float sustain, float release) {
  S::adsr(x, attack, decay, sustain, release);
  return x;
}

// The cutoff moves from the first frequency to the second over the clip; passing the same value
// twice keeps the filter still.
Samples lowPassed(Samples x, float from, float to, float resonance = 0.707f) {
  S::lowPass(x, from, to, resonance);
  return x;
}

Samples highPassed(Samples x, float from, float to) {
  S::highPass(x, from, to);
  return x;
}

// A higher q narrows the band: the recipes run from 0.8 for the broad wash of "wave" to 6 for the
// shimmer in "block".
Samples bandPassed(Samples x, float from, float to, float q = 2) {
  S::bandPass(x, from, to, q);
  return x;
}

// A struck metal: inharmonic partials ringing down at their own rates, with a tick of noise.
Samples metal(Synth& s, std::initializer_list<float> partials, float seconds, float tick = 0.6f) {
  // The tick lasts 12 ms and the partials far longer, so this relies on mixInto lengthening its
  // target. The gain is applied before the partials go in, so tick scales the noise alone.
  Samples out = decayed(highPassed(s.noise(0.012f), 2000, 2000), 0.0005f, 2);
  S::gain(out, tick);
  float weight = 1;
  float length = seconds;
  for (float hz : partials) {
    // For clash_1 this gives 900 Hz for 0.35 s at weight 1, 1400 Hz for 0.28 s at 0.7 and 2100 Hz
    // for 0.224 s at 0.49. List the partials from low to high, since position, not pitch, sets the
    // weight and length.
    S::mixInto(out, decayed(tone(s, Wave::Sine, length, hz), 0.001f, 4), 0, weight);
    weight *= 0.7f;
    length *= 0.8f;  // higher partials die sooner
  }
  return out;
}

// A blow is a burst of noise that grows duller plus a sine that sinks through lowHz: 110 gives a
// fall from 132 to 88 Hz.
Samples thump(Synth& s, float seconds, float lowHz) {
  Samples body = decayed(lowPassed(s.noise(seconds), 900, 120), 0.002f, 2.5f);
  Samples sine = decayed(tone(s, Wave::Sine, seconds, lowHz * 1.2f, lowHz * 0.8f), 0.002f, 2);
  return S::mix({&body, &sine});
}

// The noise blast gives the bang and a falling sine the kick. For "shot", lowHz 75 makes the kick
// drop from 150 to 45 Hz in 0.105 s, ending before the 0.15 s blast does.
Samples gunshot(Synth& s, float seconds, float brightHz, float lowHz) {
  Samples blast = decayed(lowPassed(s.noise(seconds), brightHz, 200), 0.0005f, 4);
  Samples kick = decayed(tone(s, Wave::Sine, seconds * 0.7f, lowHz * 2, lowHz * 0.6f), 0.001f, 3);
  Samples out = S::mix({&blast, &kick});
  // Saturating after the mix distorts both layers together. The bank normalises the peak later, so
  // this changes the colour and density of the sound, not its peak level.
  S::saturate(out, 2);
  return out;
}

// Plays notes in a row, one starting every spacing seconds. A length above the spacing makes
// neighbours overlap: ui_success starts notes at 0, 0.09, 0.18 and 0.27 s, each 0.13 s long, so
// they overlap by 0.04 s and end at 0.4 s.
Samples notes(Synth& s, Wave wave, std::initializer_list<float> hz, float spacing, float length, float duty = 0.5f) {
  Samples out;
  float at = 0;
  for (float f : hz) {
    Samples n = s.tone({.wave = wave, .seconds = length, .startHz = f, .duty = duty});
    // The stages take 0.8 of the length plus 4 ms, so they fit any note of 20 ms or more.
    S::adsr(n, 0.004f, length * 0.3f, 0.6f, length * 0.5f);
    S::mixInto(out, n, at);
    at += spacing;
  }
  return out;
}

// Plucks strings in turn and lets them ring over each other. The spacing decides whether it sounds
// like a melody or a chord: guitar_1 uses 0.12 s, guitar_3 just 0.015 s.
Samples riff(Synth& s, std::initializer_list<float> hz, float spacing, float ring) {
  Samples out;
  float at = 0;
  for (float f : hz) {
    S::mixInto(out, s.pluck(f, ring, 0.75f, 0.7f), at);
    at += spacing;
  }
  S::saturate(out, 2.5f);  // a little amp crunch
  // Filtering comes after the saturation because distortion adds high harmonics, which this takes
  // down.
  return lowPassed(std::move(out), 3500, 3500);
}

// Wet noise over a sine falling from fromHz to toHz, both of the same length. The four ink clips
// vary the pitches and the duration so that repeated splashes differ.
Samples splat(Synth& s, float fromHz, float toHz, float seconds) {
  Samples blob = decayed(lowPassed(s.noise(seconds), 1800, 300), 0.002f, 2);
  Samples bubble = decayed(tone(s, Wave::Sine, seconds, fromHz, toHz), 0.002f, 2);
  return S::mix({&blob, &bubble});
}

Samples crackle(Synth& s, float seconds, float density) {
  Samples pops = s.noise(seconds);
  // Keeps the rare peaks of the noise and silences the rest: with density 0.02 a sample must
  // exceed 0.98 in size to pass. The noise must therefore stay at full level, as a quieter one
  // would not reach the threshold. The low-pass then rounds the single-sample spikes into pops.
  for (float& v : pops) v = std::fabs(v) > 1 - density ? v * 4 : 0;
  return lowPassed(std::move(pops), 3000, 1500);
}

// Equal-tempered pitches in Hz, tuned to A4 = 440. An octave is a factor of 2, which is why
// recipes write G4 / 2 or E3 * 2 for notes not named here.
const float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.5f;
const float G4 = 392.0f, Eb4 = 311.13f, C4 = 261.63f, G3 = 196.0f;
const float E2 = 82.41f, B2 = 123.47f, E3 = 164.81f, A3 = 220.0f, D4 = 293.66f;

}  // namespace

// The table is built on the first call and shared afterwards, so the reference stays valid. The
// lambdas capture nothing, which lets them convert to the plain function pointer in ClipRecipe.
// Names must be unique, since the bank keeps the later of two equal ones, and they also seed the
// noise: renaming a clip that uses noise changes how it sounds.
const std::vector<ClipRecipe>& standardRecipes() {
  static const std::vector<ClipRecipe> recipes = {
      // Music first: the longest to build, so they start first. Loops: their ends meet without a fade.
      {"music_menu", 0.5f, true, [](Synth& s) { return chiptuneLoop(s, menuSong()); }},
      {"music_fight", 0.5f, true, [](Synth& s) { return chiptuneLoop(s, fightSong()); }},

      // Interface
      {"ui_click", 0.45f, false, [](Synth& s) { return decayed(tone(s, Wave::Sine, 0.03f, 1000), 0.001f, 4); }},
      {"ui_press", 0.45f, false, [](Synth& s) {
         Samples a = decayed(tone(s, Wave::Sine, 0.045f, 660), 0.002f, 2);
         Samples b = decayed(tone(s, Wave::Sine, 0.06f, 990), 0.002f, 2);
         Samples out;
         S::mixInto(out, a, 0);
         // The first note ends at 0.045 s, so a 10 ms gap separates the two. 990 Hz is 1.5 times
         // 660, a fifth higher.
         S::mixInto(out, b, 0.055f);
         return out;
       }},
      {"ui_wrong", 0.4f, false, [](Synth& s) {
         Samples buzz = s.tone({.wave = Wave::Square, .seconds = 0.25f, .startHz = 180, .endHz = 120});
         return shaped(lowPassed(std::move(buzz), 2200, 1200), 0.004f, 0.06f, 0.7f, 0.08f);
       }},
      {"ui_success", 0.45f, false, [](Synth& s) { return notes(s, Wave::Triangle, {C5, E5, G5, C6}, 0.09f, 0.13f); }},
      {"jingle_win", 0.5f, false, [](Synth& s) {
         // Three notes start at 0, 0.14 and 0.28 s. The long C6 is mixed in at 0.42 s, the next
         // step of the same rhythm, so changing the spacing means moving it too.
         Samples lead = notes(s, Wave::Square, {C5, E5, G5}, 0.14f, 0.16f, 0.25f);
         Samples last = shaped(s.tone({.wave = Wave::Square, .seconds = 0.45f, .startHz = C6, .duty = 0.25f,
                                       .vibratoHz = 6, .vibratoSemitones = 0.15f}),
                               0.004f, 0.1f, 0.6f, 0.25f);
         S::mixInto(lead, last, 0.42f);
         // Bass notes start at 0, 0.21 and 0.42 s, so the third lands together with the long C6.
         Samples bass = notes(s, Wave::Triangle, {C4, G4 / 2, C4}, 0.21f, 0.3f);
         S::mixInto(lead, bass, 0, 0.7f);
         return lowPassed(std::move(lead), 5000, 3000);
       }},
      {"jingle_lose", 0.5f, false, [](Synth& s) {
         // A falling C minor chord. With a spacing of 0.22 s the fourth step is at 0.66 s, where
         // the long last note enters and sags from 196 to about 190 Hz.
         Samples lead = notes(s, Wave::Saw, {G4, Eb4, C4}, 0.22f, 0.26f);
         Samples last = shaped(s.tone({.wave = Wave::Saw, .seconds = 0.6f, .startHz = G3, .endHz = G3 * 0.97f,
                                       .vibratoHz = 5, .vibratoSemitones = 0.3f}),
                               0.01f, 0.15f, 0.6f, 0.35f);
         S::mixInto(lead, last, 0.66f);
         return lowPassed(std::move(lead), 1800, 700);
       }},

      // Blades and blows
      {"clash_1", 0.6f, false, [](Synth& s) { return metal(s, {900, 1400, 2100}, 0.35f); }},
      {"clash_2", 0.6f, false, [](Synth& s) { return metal(s, {1010, 1570, 2350}, 0.32f); }},
      {"clash_3", 0.6f, false, [](Synth& s) { return metal(s, {800, 1245, 1870}, 0.38f); }},
      {"hit_1", 0.75f, false, [](Synth& s) { return thump(s, 0.12f, 110); }},
      {"hit_2", 0.75f, false, [](Synth& s) { return thump(s, 0.18f, 110); }},
      {"hit_3", 0.8f, false, [](Synth& s) { return thump(s, 0.26f, 110); }},
      {"jump", 0.45f, false, [](Synth& s) { return decayed(bandPassed(s.noise(0.3f), 400, 3000, 3), 0.03f, 1.5f); }},
      {"block", 0.5f, false, [](Synth& s) {
         Samples hum = tone(s, Wave::Sine, 0.3f, 220);
         // An octave above the hum. Its vibrato keeps the steady 220 Hz from sounding static.
         Samples over = s.tone({.wave = Wave::Triangle, .seconds = 0.3f, .startHz = 440, .amplitude = 0.3f,
                                .vibratoHz = 9, .vibratoSemitones = 0.2f});
         Samples shimmer = bandPassed(s.noise(0.3f, 0.25f), 4500, 6000, 6);
         Samples out = S::mix({&hum, &over, &shimmer});
         return shaped(std::move(out), 0.01f, 0.08f, 0.6f, 0.12f);
       }},
      {"gas", 0.35f, false, [](Synth& s) { return shaped(highPassed(s.noise(0.5f), 2500, 3500), 0.32f, 0, 1, 0.16f); }},
      {"whoosh", 0.5f, false, [](Synth& s) { return decayed(bandPassed(s.noise(0.35f), 300, 1800, 1.5f), 0.12f, 2); }},
      {"slash", 0.55f, false, [](Synth& s) {
         Samples swish = decayed(bandPassed(s.noise(0.18f), 900, 4500, 1.8f), 0.05f, 2);
         // Quiet and shorter than the swish, 0.12 s against 0.18 s, so the clip ends on air alone.
         Samples edge = decayed(tone(s, Wave::Sine, 0.12f, 2600, 2400, 0.2f), 0.04f, 3);
         return S::mix({&swish, &edge});
       }},
      {"shing", 0.5f, false, [](Synth& s) { return metal(s, {3000, 4520, 6100}, 0.7f, 0.3f); }},
      {"fire", 0.45f, false, [](Synth& s) {
         Samples roar = lowPassed(s.noise(0.6f, 0.6f, true), 1200, 800);
         // A density of 0.004 lets through samples above 0.996 in size, which gives sparse pops
         // over the roar.
         Samples pops = crackle(s, 0.6f, 0.004f);
         return shaped(S::mix({&roar, &pops}), 0.05f, 0.1f, 0.8f, 0.2f);
       }},

      // Guns and blasts
      {"shot", 0.8f, false, [](Synth& s) { return gunshot(s, 0.15f, 5000, 75); }},
      {"big_shot", 0.85f, false, [](Synth& s) { return gunshot(s, 0.35f, 3000, 45); }},
      {"crack", 0.7f, false, [](Synth& s) {
         Samples snap = decayed(highPassed(s.noise(0.08f), 1500, 1500), 0.0005f, 6);
         Samples ring = decayed(tone(s, Wave::Sine, 0.08f, 1800, 1500, 0.3f), 0.001f, 4);
         return S::mix({&snap, &ring});
       }},
      {"rocket", 0.6f, false, [](Synth& s) {
         Samples hiss = bandPassed(s.noise(0.8f), 600, 2200, 1.2f);
         // The pitch doubles from 80 to 160 Hz while the cutoff opens from 500 to 900 Hz, so the
         // growl rises and brightens together.
         Samples growl = lowPassed(tone(s, Wave::Saw, 0.8f, 80, 160, 0.5f), 500, 900);
         return shaped(S::mix({&hiss, &growl}), 0.04f, 0.2f, 0.7f, 0.3f);
       }},
      {"boom", 0.9f, false, [](Synth& s) {
         Samples burst = decayed(lowPassed(s.noise(0.7f), 4000, 80), 0.002f, 2);
         // Drops an octave, from 60 to 30 Hz. Its attack is twice as long as the burst's, so the
         // noise leads the bang.
         Samples body = decayed(tone(s, Wave::Sine, 0.7f, 60, 30), 0.004f, 1.5f);
         Samples out = S::mix({&burst, &body});
         S::saturate(out, 1.5f);
         return out;
       }},
      {"zap", 0.5f, false, [](Synth& s) {
         // A vibrato of 30 swings a second is too fast to follow as a wobble and roughens the buzz
         // instead.
         Samples buzz = s.tone({.wave = Wave::Square, .seconds = 0.35f, .startHz = 90, .duty = 0.3f,
                                .vibratoHz = 30, .vibratoSemitones = 0.5f});
         Samples fizz = bandPassed(s.noise(0.35f, 0.5f), 3000, 2500, 2);
         Samples out = lowPassed(S::mix({&buzz, &fizz}), 4000, 2500);
         return shaped(std::move(out), 0.003f, 0.05f, 0.7f, 0.1f);
       }},
      {"warp", 0.5f, false, [](Synth& s) {
         // Climbs two octaves, from 300 to 1200 Hz, in half a second.
         Samples glide = s.tone({.wave = Wave::Sine, .seconds = 0.5f, .startHz = 300, .endHz = 1200,
                                 .vibratoHz = 7, .vibratoSemitones = 0.6f});
         return shaped(std::move(glide), 0.02f, 0.1f, 0.8f, 0.15f);
       }},
      {"pop", 0.5f, false, [](Synth& s) { return decayed(tone(s, Wave::Sine, 0.09f, 600, 200), 0.002f, 2); }},

      // Strings and hooks
      {"string", 0.55f, false, [](Synth& s) { return s.pluck(G3, 0.8f, 0.7f, 0.7f); }},
      {"hook", 0.5f, false, [](Synth& s) {
         Samples zip = decayed(bandPassed(s.noise(0.25f), 2200, 800, 4), 0.005f, 2);
         Samples twang = s.pluck(330, 0.25f, 0.9f, 0.2f);
         return S::mix({&zip, &twang});
       }},
      {"guitar_1", 0.6f, false, [](Synth& s) { return riff(s, {E3, G3, A3}, 0.12f, 0.5f); }},
      {"guitar_2", 0.6f, false, [](Synth& s) { return riff(s, {A3, C4, D4, E3 * 2}, 0.1f, 0.45f); }},
      {"guitar_3", 0.6f, false, [](Synth& s) { return riff(s, {E2, B2, E3}, 0.015f, 0.9f); }},  // a strummed chord
      {"wail", 0.45f, false, [](Synth& s) {
         // The fundamental, 400 to 600 Hz, lies below the band-pass at 1200 to 1400 Hz, so what
         // comes through is mainly the saw's harmonics, such as 3 x 400 at the start. That gives
         // the tone its voice-like colour.
         Samples voice = s.tone({.wave = Wave::Saw, .seconds = 0.9f, .startHz = 400, .endHz = 600,
                                 .vibratoHz = 5.5f, .vibratoSemitones = 0.6f});
         return shaped(bandPassed(std::move(voice), 1200, 1400, 1.5f), 0.08f, 0.2f, 0.7f, 0.3f);
       }},
      {"saw", 0.45f, false, [](Synth& s) {
         // Twelve swings a second make about seven in the 0.6 s clip.
         Samples blade = s.tone({.wave = Wave::Saw, .seconds = 0.6f, .startHz = 120, .vibratoHz = 12,
                                 .vibratoSemitones = 1});
         Samples grit = s.noise(0.6f, 0.3f);
         return shaped(bandPassed(S::mix({&blade, &grit}), 900, 1500, 1.2f), 0.02f, 0.1f, 0.8f, 0.15f);
       }},
      {"rumble", 0.6f, false, [](Synth& s) {
         Samples low = lowPassed(s.noise(1.2f, 1, true), 200, 120);
         Samples sub = tone(s, Wave::Sine, 1.2f, 45, 40, 0.5f);
         return shaped(S::mix({&low, &sub}), 0.2f, 0.2f, 0.8f, 0.5f);
       }},
      {"clang", 0.6f, false, [](Synth& s) { return metal(s, {520, 1350, 2030, 2870}, 0.9f); }},
      {"wave", 0.45f, false, [](Synth& s) {
         // The stages add up to 0.95 s of the 1 s clip, so the sound swells and ebbs with almost
         // no steady part.
         return shaped(bandPassed(s.noise(1.0f, 1, true), 400, 1400, 0.8f), 0.45f, 0.1f, 0.7f, 0.4f);
       }},
      {"cosmic", 0.4f, false, [](Synth& s) {
         // The three tones start at 330, 495 and 660 Hz and end at 350, 525 and 700 Hz, a ratio of
         // 2:3:4 at both ends. Change one pitch and the others must follow to keep the chord in
         // tune.
         Samples a = s.tone({.wave = Wave::Sine, .seconds = 1.2f, .startHz = 330, .endHz = 350, .vibratoHz = 3,
                             .vibratoSemitones = 0.3f});
         Samples b = s.tone({.wave = Wave::Sine, .seconds = 1.2f, .startHz = 495, .endHz = 525, .amplitude = 0.6f,
                             .vibratoHz = 4, .vibratoSemitones = 0.3f});
         Samples c = s.tone({.wave = Wave::Triangle, .seconds = 1.2f, .startHz = 660, .endHz = 700, .amplitude = 0.3f});
         return shaped(S::mix({&a, &b, &c}), 0.2f, 0.2f, 0.7f, 0.5f);
       }},
      // A seamless loop: every part fits a whole number of cycles into its 0.8 seconds.
      {"sabre_hum", 0.4f, true, [](Synth& s) {
         // In 0.8 s the tones run 72, 74 and 144 cycles. The 2.5 Hz between the two saws beats
         // twice per loop, so the beating also joins up. A new length or pitch must keep these
         // counts whole.
         Samples a = tone(s, Wave::Saw, 0.8f, 90);
         Samples b = tone(s, Wave::Saw, 0.8f, 92.5f, 0, 0.8f);
         Samples c = tone(s, Wave::Sine, 0.8f, 180, 0, 0.6f);
         // The cutoff stays at 600 Hz, because a moving one would make the end brighter or duller
         // than the start and the seam audible.
         return lowPassed(S::mix({&a, &b, &c}), 600, 600);
       }},
      {"force", 0.6f, false, [](Synth& s) {
         // The tone falls an octave while the cutoff on the air drops from 600 to 100 Hz, so both
         // layers sink together.
         Samples push = decayed(tone(s, Wave::Sine, 0.6f, 80, 40), 0.05f, 2);
         Samples air = decayed(lowPassed(s.noise(0.6f, 0.7f, true), 600, 100), 0.05f, 2);
         return S::mix({&push, &air});
       }},
      {"jet", 0.4f, false, [](Synth& s) {
         Samples roar = highPassed(s.noise(0.9f), 1500, 1500);
         Samples whine = bandPassed(s.noise(0.9f), 2000, 5000, 4);
         return shaped(S::mix({&roar, &whine}), 0.15f, 0.1f, 0.8f, 0.3f);
       }},
      {"beam", 0.45f, false, [](Synth& s) {
         Samples a = tone(s, Wave::Square, 0.7f, 220, 0, 0.5f);
         // 1.5 Hz above its partner, which gives about one slow beat over the 0.7 s.
         Samples b = tone(s, Wave::Square, 0.7f, 221.5f, 0, 0.5f);
         Samples c = s.tone({.wave = Wave::Sine, .seconds = 0.7f, .startHz = 880, .amplitude = 0.4f, .vibratoHz = 8,
                             .vibratoSemitones = 0.3f});
         return shaped(lowPassed(S::mix({&a, &b, &c}), 2500, 2000), 0.01f, 0.1f, 0.8f, 0.2f);
       }},
      {"ink_1", 0.5f, false, [](Synth& s) { return splat(s, 400, 150, 0.12f); }},
      {"ink_2", 0.5f, false, [](Synth& s) { return splat(s, 480, 170, 0.11f); }},
      {"ink_3", 0.5f, false, [](Synth& s) { return splat(s, 340, 130, 0.14f); }},
      {"ink_4", 0.5f, false, [](Synth& s) { return splat(s, 560, 210, 0.1f); }},
      {"thunder", 0.85f, false, [](Synth& s) {
         // This local hides the crackle() helper within the recipe. It is a 60 ms snap in front of
         // a roll that lasts 2 s.
         Samples crackle = decayed(highPassed(s.noise(0.06f), 1200, 1200), 0.001f, 3);
         Samples roll = decayed(lowPassed(s.noise(2.0f, 1, true), 1500, 80), 0.03f, 1.5f);
         return S::mix({&crackle, &roll});
       }},
      {"gale", 0.4f, false, [](Synth& s) {
         // The stages take 1.3 s, leaving 0.3 s of steady wind at level 0.8.
         return shaped(bandPassed(s.noise(1.6f, 1, true), 400, 1000, 1.2f), 0.5f, 0.2f, 0.8f, 0.6f);
       }},
      {"ping", 0.45f, false, [](Synth& s) {
         Samples a = decayed(tone(s, Wave::Sine, 0.25f, 2000), 0.001f, 4);
         // An octave above the main tone, at a fifth of its level and about half its length, so it
         // brightens just the start.
         Samples b = decayed(tone(s, Wave::Sine, 0.12f, 4000, 0, 0.2f), 0.001f, 4);
         return S::mix({&a, &b});
       }},
      {"sabre_ignite", 0.5f, false, [](Synth& s) {
         Samples hum = s.tone({.wave = Wave::Saw, .seconds = 0.45f, .startHz = 70, .endHz = 110, .vibratoHz = 6,
                               .vibratoSemitones = 0.2f});
         Samples sizzle = bandPassed(s.noise(0.45f, 0.4f), 1500, 3000, 2);
         // The low-pass opens from 900 to 1800 Hz across the whole mix. The sizzle starts around
         // 1500 Hz, above the cutoff, so it is muffled at first and emerges as the hum climbs.
         return shaped(lowPassed(S::mix({&hum, &sizzle}), 900, 1800), 0.02f, 0.1f, 0.7f, 0.2f);
       }},
      {"crackle", 0.6f, false, [](Synth& s) {
         // A density of 0.02 is five times that of "fire", so the pops crowd together.
         Samples pops = crackle(s, 0.5f, 0.02f);
         Samples buzz = tone(s, Wave::Square, 0.5f, 120, 60, 0.3f);
         return shaped(S::mix({&pops, &buzz}), 0.002f, 0.1f, 0.7f, 0.25f);
       }},
      {"rocket_punch", 0.55f, false, [](Synth& s) {
         Samples roar = bandPassed(s.noise(0.5f), 600, 2500, 1.2f);
         // This layer has its own decay before the shared envelope, so the blow fades while the
         // roar carries on.
         Samples punch = decayed(tone(s, Wave::Sine, 0.5f, 160, 50), 0.005f, 2);
         return shaped(S::mix({&roar, &punch}), 0.01f, 0.1f, 0.7f, 0.25f);
       }},
      {"beep", 0.4f, false, [](Synth& s) {
         Samples one = shaped(lowPassed(tone(s, Wave::Square, 0.07f, 1500), 4000, 4000), 0.003f, 0, 1, 0.01f);
         // Mixing needs an untouched second copy, so out starts as a duplicate of one. The beeps
         // cover 0 to 0.07 s and 0.12 to 0.19 s, with 50 ms of silence between them.
         Samples out = one;
         S::mixInto(out, one, 0.12f);
         return out;
       }},

  };
  return recipes;
}

}  // namespace qv

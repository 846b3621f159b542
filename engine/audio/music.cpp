#include "engine/audio/music.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

float noteHz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

// A scale degree counted from the key's root; degrees past 6 climb into the next octave.
int scaleNote(const Song& song, int degree) {
  int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  int d = degree - octave * 7;
  return song.rootNote + octave * 12 + (song.minor ? kMinor : kMajor)[d];
}

// Adds `part` from frame `at`; whatever runs past the end comes in again at the start.
void mixWrapped(Samples& out, const Samples& part, size_t at, float gain) {
  size_t i = 0;
  while (i < part.size()) {
    size_t start = (at + i) % out.size();
    size_t run = std::min(part.size() - i, out.size() - start);
    for (size_t k = 0; k < run; ++k) out[start + k] += part[i + k] * gain;
    i += run;
  }
}

uint32_t nextRandom(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// One bar of melody as degrees above the bar's chord root: 0, 2, 4 are chord tones, 7 the
// octave, 1 and 3 passing notes; -1 rests. The bar starts on a chord tone.
void makeMotif(uint32_t& rng, int* motif, int steps) {
  static const int kChordTones[3] = {0, 2, 4};
  for (int i = 0; i < steps; ++i) {
    uint32_t r = nextRandom(rng) % 10;
    if (i == 0 || (r >= 2 && r <= 7)) motif[i] = kChordTones[nextRandom(rng) % 3];
    else if (r < 2) motif[i] = -1;
    else if (r == 8) motif[i] = 7;
    else motif[i] = 1 + 2 * static_cast<int>(nextRandom(rng) % 2);
  }
}

}  // namespace

Song menuSong() {
  Song song;
  song.bpm = 112;
  song.rootNote = 60;  // C major
  int chords[8] = {0, 5, 3, 4, 0, 5, 1, 4};
  for (int i = 0; i < 8; ++i) song.chords[i] = chords[i];
  song.leadDuty = 0.25f;
  song.seed = 7;
  return song;
}

Song fightSong() {
  Song song;
  song.bpm = 150;
  song.rootNote = 57;  // A minor
  song.minor = true;
  int chords[8] = {0, 5, 6, 0, 0, 3, 5, 4};
  for (int i = 0; i < 8; ++i) song.chords[i] = chords[i];
  song.leadDuty = 0.125f;
  song.drums = true;
  song.seed = 11;
  return song;
}

Samples chiptuneLoop(Synth& synth, const Song& song) {
  constexpr int kMaxSteps = 16;
  int steps = song.stepsPerBar < 1 ? 1 : (song.stepsPerBar > kMaxSteps ? kMaxSteps : song.stepsPerBar);
  float step = 60.0f / song.bpm / 2;  // eighth notes
  size_t stepFrames = static_cast<size_t>(Synth::frames(step));
  Samples out(static_cast<size_t>(song.bars * steps) * stepFrames, 0.0f);
  if (out.empty()) return out;

  uint32_t rng = song.seed ? song.seed : 1;
  int verse[kMaxSteps], turn[kMaxSteps];
  makeMotif(rng, verse, steps);
  makeMotif(rng, turn, steps);

  // The kit, built once and placed many times.
  Samples kick = synth.tone({.wave = Wave::Sine, .seconds = 0.12f, .startHz = 150, .endHz = 50});
  Synth::attackDecay(kick, 0.001f, 2);
  Samples snare = synth.noise(0.12f);
  Synth::bandPass(snare, 1800, 1500, 1);
  Synth::attackDecay(snare, 0.001f, 3);
  Samples hat = synth.noise(0.03f);
  Synth::highPass(hat, 7000, 7000);
  Synth::attackDecay(hat, 0.0005f, 4);

  for (int bar = 0; bar < song.bars; ++bar) {
    int chord = song.chords[bar % 8];
    const int* motif = bar % 4 == 3 ? turn : verse;  // every fourth bar turns the phrase round
    for (int s = 0; s < steps; ++s) {
      size_t at = static_cast<size_t>(bar * steps + s) * stepFrames;
      if (motif[s] >= 0) {
        float hz = noteHz(scaleNote(song, chord + motif[s]) + 12);
        Samples lead = synth.tone({.wave = Wave::Square, .seconds = step * 0.9f, .startHz = hz, .duty = song.leadDuty});
        Synth::adsr(lead, 0.004f, 0.05f, 0.6f, 0.04f);
        mixWrapped(out, lead, at, 0.3f);
      }
      // Bass: the root on the beat, the fifth or octave between.
      int bassDegree = s % 2 == 0 ? chord : chord + (s % 4 == 1 ? 4 : 7);
      Samples bass = synth.tone({.wave = Wave::Square, .seconds = step * 0.95f, .startHz = noteHz(scaleNote(song, bassDegree) - 24)});
      Synth::lowPass(bass, 900, 600);
      Synth::adsr(bass, 0.004f, 0.08f, 0.7f, 0.03f);
      mixWrapped(out, bass, at, 0.35f);

      if (song.drums) {
        if (s == 0) mixWrapped(out, kick, at, 0.6f);
        if (s == steps / 2) mixWrapped(out, snare, at, 0.35f);
        if (s % 2 == 1) mixWrapped(out, hat, at, 0.15f);
      }
    }
  }
  return out;
}

}  // namespace qv

// Engine-internal: the little square-wave tunes behind the music loops.
#pragma once

#include <cstdint>

#include "engine/audio/synth.h"

namespace qv {

struct Song {
  float bpm = 120;
  int bars = 8;
  int stepsPerBar = 4;        // eighth notes in a bar of two beats
  int rootNote = 60;          // MIDI note of the key
  bool minor = false;
  int chords[8] = {0, 5, 3, 4, 0, 5, 3, 4};  // scale degree of each bar's chord
  float leadDuty = 0.25f;
  bool drums = false;
  uint32_t seed = 1;          // picks the melody; the same seed is the same tune
};

Song menuSong();
Song fightSong();

// Exactly `bars` bars long, with notes that ring past the end folded back to the start, so it
// loops without a seam.
Samples chiptuneLoop(Synth& synth, const Song& song);

}  // namespace qv

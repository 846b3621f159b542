/*
 * Measures synthesised sound instead of comparing it with stored samples: loudness by RMS, pitch
 * by counting zero crossings. The first tests cover the Synth's building blocks, which are waves,
 * noise, filters, envelopes and mixing; the last one checks the finished ClipBank made for the
 * game. Tones default to amplitude 1, so a full sine measures about 0.707. Sample positions assume
 * 44100 samples a second.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/clip_bank.h"

namespace qv {
namespace {

// The end is cut to the length of the sound, so the defaults measure all of it. An empty range
// gives 0 instead of dividing by zero.
float rms(const Samples& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double{s[i]} * s[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0;
}

// Frequency from upward zero crossings over a stretch of samples.
float pitch(const Samples& s, size_t from, size_t to) {
  // Each step from below zero to zero or above counts as one period, so 440 of them in 44100
  // samples read as 440 Hz.
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return static_cast<float>(crossings) * kSampleRate / static_cast<float>(to - from);
}

TEST(SynthTest, WavesPlayAtTheirPitchAndGlideToTheEnd) {
  Synth synth;
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    Samples steady = synth.tone({.wave = wave, .seconds = 1, .startHz = 440});
    EXPECT_NEAR(pitch(steady, 0, steady.size()), 440, 3) << static_cast<int>(wave);
    // Saw and triangle waves are the quietest of the four at about 0.577, so 0.5 is a floor that
    // each shape clears.
    EXPECT_GT(rms(steady), 0.5f);
  }
  Samples glide = synth.tone({.wave = Wave::Sine, .seconds = 1, .startHz = 300, .endHz = 1200});
  // In a stretch of 2205 samples one crossing is worth 20 Hz, which is why the tolerance is wider
  // than for the steady tones.
  EXPECT_NEAR(pitch(glide, 0, 2205), 300, 30);
  EXPECT_NEAR(pitch(glide, glide.size() - 2205, glide.size()), 1200, 60);
}

TEST(SynthTest, NoiseIsTheSameForTheSameSeedOnly) {
  // Two generators share a seed and the third differs, which tests both repeatability and
  // variation.
  Synth a(42), b(42), c(43);
  Samples na = a.noise(0.1f), nb = b.noise(0.1f), nc = c.noise(0.1f);
  EXPECT_EQ(na, nb);
  EXPECT_NE(na, nc);
  EXPECT_NEAR(rms(na), 1 / std::sqrt(3.0f), 0.05f);  // uniform in -1..1
}

TEST(SynthTest, FiltersKeepTheirBandAndCutTheRest) {
  Synth synth;
  // Sends a full sine of the given frequency through one filter and returns the level of its
  // second half. The filters below capture nothing, so they convert to the plain function pointer
  // it takes.
  auto through = [&](float hz, void (*apply)(Samples&)) {
    Samples s = synth.tone({.wave = Wave::Sine, .seconds = 0.5f, .startHz = hz});
    apply(s);
    return rms(s, s.size() / 2);  // after the filter has settled
  };
  auto low = [](Samples& s) { Synth::lowPass(s, 500, 500); };
  auto band = [](Samples& s) { Synth::bandPass(s, 1000, 1000, 2); };
  auto high = [](Samples& s) { Synth::highPass(s, 2000, 2000); };
  // The level of an unfiltered sine: a frequency inside the band must stay near it, and one far
  // outside must almost vanish.
  const float full = 1 / std::sqrt(2.0f);
  EXPECT_NEAR(through(100, low), full, 0.05f);
  EXPECT_LT(through(5000, low), 0.02f);
  EXPECT_NEAR(through(1000, band), full, 0.05f);
  EXPECT_LT(through(100, band), 0.1f);
  EXPECT_LT(through(10000, band), 0.1f);
  EXPECT_NEAR(through(10000, high), full, 0.05f);
  EXPECT_LT(through(200, high), 0.03f);
}

TEST(SynthTest, EnvelopesShapeTheLevel) {
  Synth synth;
  Samples plucked = synth.pluck(220, 1);
  // Compares the first 0.1 s with roughly the last: a plucked string must have lost at least three
  // quarters of its level.
  EXPECT_GT(rms(plucked, 0, 4410), 4 * rms(plucked, 40000, 44100));

  Samples held = synth.tone({.wave = Wave::Sine, .seconds = 1, .startHz = 200});
  // Rise and fall take 0.1 s each and the release the last 0.2 s, so the half level holds from
  // sample 8820 to 35280. The middle range measured below lies well inside that.
  Synth::adsr(held, 0.1f, 0.1f, 0.5f, 0.2f);
  EXPECT_LT(rms(held, 0, 441), 0.05f);                           // still rising
  EXPECT_NEAR(rms(held, 13230, 30870), 0.5f / std::sqrt(2.0f), 0.02f);  // sustained at half
  EXPECT_LT(rms(held, 43659, 44100), 0.02f);                     // released

  Samples hit = synth.tone({.wave = Wave::Sine, .seconds = 0.5f, .startHz = 200});
  Synth::attackDecay(hit, 0.01f);
  // Starts after the 0.01 s attack and compares the early sound with the last 0.05 s, which must
  // be over ten times quieter.
  EXPECT_GT(rms(hit, 441, 2205), 10 * rms(hit, 19845, 22050));
}

TEST(SynthTest, MixingAndConcatenationPlacePartsInTime) {
  Samples one(100, 0.25f), two(50, 0.5f);
  Samples joined = Synth::concat({&one, &two});
  ASSERT_EQ(joined.size(), 150u);
  EXPECT_EQ(joined[99], 0.25f);
  EXPECT_EQ(joined[100], 0.5f);

  Samples mixed = one;
  // The offset is in seconds, so 80 samples are divided by the rate. Samples 80 to 99 overlap and
  // add up to 0.75, and the result grows to 130 samples to hold the rest of the second part.
  Synth::mixInto(mixed, two, 80.0f / kSampleRate);
  ASSERT_EQ(mixed.size(), 130u);
  EXPECT_EQ(mixed[79], 0.25f);
  EXPECT_EQ(mixed[80], 0.75f);
  EXPECT_EQ(mixed[120], 0.5f);
}

TEST(ClipBankTest, HasEveryGameSoundShortAndUnclipped) {
  ClipBank bank = ClipBank::standard();
  // Names the bank must provide. The "music_" prefix also decides which length limits apply below.
  const char* required[] = {
      "ui_click", "ui_press", "ui_wrong", "ui_success", "jingle_win", "jingle_lose", "clash_1", "clash_2",
      "clash_3", "hit_1", "hit_2", "hit_3", "jump", "block", "gas", "whoosh", "slash", "shing", "fire", "shot",
      "big_shot", "crack", "rocket", "boom", "zap", "warp", "pop", "string", "hook", "guitar_1", "guitar_2",
      "guitar_3", "wail", "saw", "rumble", "clang", "wave", "cosmic", "sabre_hum", "force", "jet", "beam",
      "ink_1", "ink_2", "ink_3", "ink_4", "thunder", "gale", "ping", "beep", "sabre_ignite", "crackle", "rocket_punch", "music_menu", "music_fight"};
  for (const char* name : required) {
    const Clip* clip = bank.find(name);
    ASSERT_NE(clip, nullptr) << name;
    float peak = 0;
    // Tracked separately because a NaN would slip past the peak: std::max keeps the old value when
    // the comparison with NaN is false.
    bool finite = true;
    for (float v : clip->samples) {
      peak = std::max(peak, std::fabs(v));
      finite = finite && std::isfinite(v);
    }
    EXPECT_TRUE(finite) << name;
    EXPECT_GT(peak, 0.2f) << name;
    EXPECT_LT(peak, 1.0f) << name;
    bool music = std::string_view(name).starts_with("music_");
    // Effects must stay under 2.5 s; music must last between 3 and 12 s.
    EXPECT_LT(clip->seconds(), music ? 12.0f : 2.5f) << name;
    if (music) {
      EXPECT_GT(clip->seconds(), 3.0f) << name;
    }
  }
  // An unknown name gives a null pointer, which callers can test for.
  EXPECT_EQ(bank.find("no_such_sound"), nullptr);

  // The same recipes always give the same sounds.
  ClipBank again = ClipBank::standard();
  EXPECT_EQ(again.find("fire")->samples, bank.find("fire")->samples);
  EXPECT_EQ(again.find("music_fight")->samples, bank.find("music_fight")->samples);
}

}  // namespace
}  // namespace qv

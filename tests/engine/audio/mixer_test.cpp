/*
 * Tests the mixer by rendering it into plain buffers and measuring loudness, then runs it once
 * behind a real audio device on SDL's dummy driver. Most expected levels come from one fact: a
 * sine of amplitude A has an RMS of A divided by the square root of 2. At 44100 samples a second,
 * 0.1 s is 4410 frames, which is where the sample ranges come from.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_device.h"

namespace qv {
namespace {

// RMS over the samples from "from" up to but not including "to". The range must not be empty, as
// its length is the divisor.
float rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double{s[i]} * s[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// Renders the mixer offline, mono.
std::vector<float> render(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames), 99.0f);  // must all be overwritten
  mixer.mix(out.data(), frames, 1);
  return out;
}

Clip beepClip(float seconds = 0.1f, float amplitude = 0.5f) {
  Synth synth;
  return Clip{synth.tone({.wave = Wave::Sine, .seconds = seconds, .startHz = 500, .amplitude = amplitude})};
}

TEST(MixerTest, PlaysAClipAudiblyThenFallsSilent) {
  Clip beep = beepClip(0.1f);
  Mixer mixer;
  VoiceId voice = mixer.play(beep);
  EXPECT_TRUE(mixer.playing(voice));
  std::vector<float> out = render(mixer, 8820);  // 0.2 s
  // Amplitude 0.5 gives about 0.354 while the clip lasts. The second half of the buffer must be
  // exactly zero and the finished voice removed.
  EXPECT_NEAR(rms(out, 0, 4410), 0.5f / std::sqrt(2.0f), 0.01f);
  EXPECT_EQ(rms(out, 4410, 8820), 0.0f);
  EXPECT_FALSE(mixer.playing(voice));
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(MixerTest, VolumeSourceVolumeAndMasterMultiply) {
  Clip beep = beepClip(0.5f);
  struct Case {
    float volume, source, master;
  };
  for (Case c : {Case{1, 1, 1}, Case{0.5f, 1, 1}, Case{0.5f, 0.5f, 1}, Case{1, 1, 0.25f}, Case{0, 1, 1}}) {
    Mixer mixer;
    mixer.setMasterVolume(c.master);
    mixer.play(beep, c.volume, c.source);
    std::vector<float> out = render(mixer, 4410);
    // The three factors multiply: 0.5 for the volume and 0.5 for the source leave a quarter of the
    // beep's level, about 0.088.
    EXPECT_NEAR(rms(out, 0, 4410), c.volume * c.source * c.master * 0.5f / std::sqrt(2.0f), 0.005f)
        << c.volume << " " << c.source << " " << c.master;
  }
}

TEST(MixerTest, LoopsRunOnWithGlidingVolumeUntilStopped) {
  Clip hum = beepClip(0.05f);
  Mixer mixer;
  VoiceId music = mixer.loop(hum, 1);
  std::vector<float> out = render(mixer, 4410);  // twice the clip's length
  // The clip is 2205 samples long, so sound in the second half can only come from a repeat.
  EXPECT_GT(rms(out, 2205, 4410), 0.3f);

  // A new volume is reached by the end of the next mix, without a jump at its start.
  mixer.setVolume(music, 0.5f);
  out = render(mixer, 2205);
  // The first 100 samples are still close to the old level of about 0.354; a sudden jump to the
  // new one would give about 0.177.
  EXPECT_GT(rms(out, 0, 100), 0.3f);
  out = render(mixer, 2205);
  EXPECT_NEAR(rms(out, 0, 2205), 0.5f * 0.5f / std::sqrt(2.0f), 0.01f);

  // The voice counts as stopped at once, but its sound still fades out during the next mix, so
  // silence is checked only after that.
  mixer.stop(music);
  EXPECT_FALSE(mixer.playing(music));
  render(mixer, 512);  // fades out
  out = render(mixer, 2205);
  EXPECT_EQ(rms(out, 0, 2205), 0.0f);
}

TEST(MixerTest, FullMixerDropsTheOldestOneShotAndKeepsMusic) {
  Clip beep = beepClip(1);
  // Room for three voices, so the third one-shot needs a place. The music is the oldest voice, yet
  // the first one-shot is the one that goes.
  Mixer mixer(3);
  VoiceId music = mixer.loop(beep);
  VoiceId first = mixer.play(beep);
  VoiceId second = mixer.play(beep);
  VoiceId third = mixer.play(beep);
  EXPECT_TRUE(mixer.playing(music));
  EXPECT_FALSE(mixer.playing(first));
  EXPECT_TRUE(mixer.playing(second));
  EXPECT_TRUE(mixer.playing(third));
  EXPECT_EQ(mixer.voiceCount(), 3);
}

TEST(MixerTest, ManyLoudVoicesSoftClipWithinRangeAndStereoMatches) {
  Clip loud = beepClip(0.1f, 0.9f);
  Mixer mixer;
  // Eight equal sines of amplitude 0.9 add up to peaks of about 7.2, far beyond the output range.
  for (int i = 0; i < 8; ++i) mixer.play(loud);
  std::vector<float> stereo(2 * 4410);
  mixer.mix(stereo.data(), 4410, 2);
  float peak = 0;
  // Left and right samples alternate, so each pair must hold the same value.
  for (size_t i = 0; i < stereo.size(); i += 2) {
    EXPECT_EQ(stereo[i], stereo[i + 1]);
    peak = std::max(peak, std::fabs(stereo[i]));
  }
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, 0.9f);
  // Quiet samples pass unchanged, loud ones level off near 1, and negative input mirrors positive
  // input.
  EXPECT_EQ(softClip(0.5f), 0.5f);
  EXPECT_LT(softClip(10.0f), 1.0f + 1e-6f);
  EXPECT_EQ(softClip(-3.0f), -softClip(3.0f));
}

TEST(AudioDeviceTest, DummyDriverRunsTheMixerWithoutHanging) {
  // The last argument 0 leaves a driver already set in the environment in place.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Clip beep = beepClip(0.05f);
  AudioDevice device;
  ASSERT_TRUE(device.start());
  device.lock()->play(beep);
  // The dummy driver pulls audio on its own thread at real-time pace.
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The time limit ends the wait if no audio is ever pulled, so the test fails instead of hanging.
  while (device.framesMixed() == 0 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(device.framesMixed(), 0);
  device.close();
  EXPECT_FALSE(device.active());
}

}  // namespace
}  // namespace qv

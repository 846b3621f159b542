/*
 * Checks how sound sources turn play calls into requests on the shared sound output, and how those
 * requests become audible through the mixer. The fixture installs a recording output before each
 * of its tests and clears it afterwards, so a test acts on a source and then compares the recorded
 * calls. The last test installs the mixer-backed output instead and measures the mixed samples.
 */
#include "engine/scene/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/clip_bank.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/scene/mixer_output.h"
#include "engine/scene/sound_output.h"
#include "tests/engine/test_support.h"

namespace qv {
namespace {

// Remembers what it was asked to play.
class FakeOutput final : public SoundOutput {
 public:
  void playOnce(std::string_view clip, float volume) override { once.push_back({std::string(clip), volume}); }
  int startLoop(std::string_view clip, float volume) override {
    loops.push_back({std::string(clip), volume});
    // Voices are numbered from 1, so a test can tell which loop was stopped: the first loop is
    // voice 1, the next one voice 2.
    return ++lastVoice;
  }
  void setLoopVolume(int voice, float volume) override { loopVolumes.push_back({std::to_string(voice), volume}); }
  void stopLoop(int voice) override { stopped.push_back(voice); }

  struct Call {
    std::string what;
    float volume;
  };
  std::vector<Call> once, loops, loopVolumes;
  std::vector<int> stopped;
  int lastVoice = 0;
};

class AudioSources : public ::testing::Test {
 protected:
  AudioSources() { setSoundOutput(&output); }
  // This runs before the members are destroyed, so sources torn down with the engine no longer
  // find an output that is about to go away.
  ~AudioSources() override { setSoundOutput(nullptr); }
  FakeOutput output;
  Engine engine;
};

TEST_F(AudioSources, OneShotsAreScaledByTheSourceVolume) {
  AudioSource& source = engine.create("Fighter").add<AudioSource>();
  source.setVolume(0.5f);
  source.playOneShot("hit_1", 0.8f);
  // A product of zero makes no request, which is why three calls leave two records.
  source.setVolume(0);
  source.playOneShot("hit_2");
  source.setVolume(3);  // clamped
  source.playOneShot("hit_3", 0.25f);
  ASSERT_EQ(output.once.size(), 2u);
  EXPECT_EQ(output.once[0].what, "hit_1");
  EXPECT_FLOAT_EQ(output.once[0].volume, 0.4f);
  EXPECT_EQ(output.once[1].what, "hit_3");
  EXPECT_FLOAT_EQ(output.once[1].volume, 0.25f);
}

TEST_F(AudioSources, LoopsFollowVolumeAndStopWithTheirObject) {
  GameObject& o = engine.create("Music");
  AudioSource& source = o.add<AudioSource>("music_menu", true, 0.6f);
  // The flag is what starts the loop again when the object is reactivated further down.
  source.playOnActivate = true;
  source.play();
  source.play();  // already playing: one voice
  ASSERT_EQ(output.loops.size(), 1u);
  EXPECT_FLOAT_EQ(output.loops[0].volume, 0.6f);
  source.setVolume(0.2f);
  ASSERT_EQ(output.loopVolumes.size(), 1u);
  EXPECT_FLOAT_EQ(output.loopVolumes[0].volume, 0.2f);

  o.setActive(false);
  EXPECT_EQ(output.stopped, std::vector<int>{1});
  EXPECT_FALSE(source.isPlaying());
  o.setActive(true);  // plays again on activation
  EXPECT_EQ(output.loops.size(), 2u);
  engine.destroy(&o);
  engine.step();
  EXPECT_EQ(output.stopped, (std::vector<int>{1, 2}));
}

TEST_F(AudioSources, SilentWithoutAnOutput) {
  setSoundOutput(nullptr);
  AudioSource& source = engine.create("Quiet").add<AudioSource>("jump", true);
  source.play();
  source.playOneShot("pop");
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(output.once.empty());
  EXPECT_TRUE(output.loops.empty());
}

// Mixes the next frames as one channel and returns their root mean square. It moves the mixer
// forward as a side effect, and frames must be above zero because the sum is divided by it.
float rms(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames));
  mixer.mix(out.data(), frames, 1);
  double sum = 0;
  for (float v : out) sum += v * v;
  return static_cast<float>(std::sqrt(sum / frames));
}

TEST(MixerOutput, SourcesAreHeardThroughTheMixer) {
  ClipBank clips;
  Synth synth;
  clips.add("beep", Clip{synth.tone({})});
  Mixer mixer;
  MixerOutput output(mixer, clips);
  setSoundOutput(&output);
  Engine engine;
  AudioSource& source = engine.create("Speaker").add<AudioSource>();

  source.playOneShot("beep");
  EXPECT_GT(rms(mixer, 512), 0.01f);
  source.setVolume(0);
  source.playOneShot("beep");
  EXPECT_EQ(mixer.voiceCount(), 1);  // only the first one

  test::LogCapture log;
  // At volume 0 no request would reach the output, so the volume has to go up again before the
  // unknown name can be reported. Two requests for that name give one log line.
  source.setVolume(1);
  source.playOneShot("nope");
  source.playOneShot("nope");
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.contains("no sound named nope"));
  setSoundOutput(nullptr);
}

}  // namespace
}  // namespace qv

/*
 * Checks the bomb's countdown, its repeating blast and the range of its random fuse by stepping a
 * small scene for given times. The label changes 0.1 s after the start and then once a second, so
 * the checks fall just after those moments. The fuse is drawn while the rig is built, so expected
 * times are worked out from timeToActivate.
 */
#include "weapons/time_bomb.h"

#include <gtest/gtest.h>

#include <set>

#include "core/visual_state.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "fighter/destroyer_manager.h"
#include "tests/support/match.h"
#include "tests/support/sound_log.h"

namespace qv {
namespace {

// A time bomb on a fixture: its label, its 10-step blast, the end message (hidden) and the sounds.
struct TimeBombRig {
  TimeBomb* bomb = nullptr;
  GameObject* label = nullptr;
  GameObject* blast = nullptr;
  GameObject* endMessage = nullptr;
  // Declared last because its callback fills the pointers above while it is constructed; declared
  // earlier, their nullptr initialisers would run afterwards and wipe them.
  test::Match m{[this](Engine& e, GameManager&) {
    e.create("SoundEffect").add<AudioSource>();
    endMessage = &e.create("EndMessage");
    endMessage->add<SpriteRenderer>();
    setDrawn(*endMessage, false);
    blast = &e.create("Blast");
    blast->add<DestroyerManager>().timeToDesactive = 10;
    blast->setActive(false);
    GameObject& o = e.create("Time Bomb");
    o.add<Rigidbody2D>();
    o.add<SpriteRenderer>();
    label = &e.create("Countdown", &o);
    label->add<TextLabel>();
    bomb = &o.add<TimeBomb>();
    bomb->Explosion = blast;
    bomb->TimeBombe = label;
  }};
  std::string shown() const { return textOf(*label); }
  // Adding 0.5 rounds to the nearest step, so 0.12 s gives 6 steps even if the division comes out
  // just under 6.
  void seconds(double s) { m.steps(static_cast<int>(s / 0.02 + 0.5)); }
};

TEST(TimeBomb, CountsDownEachSecondFromItsDrawAndGoesOffAtZero) {
  test::SoundLog sounds;
  TimeBombRig rig;
  int start = rig.bomb->timeToActivate;
  EXPECT_GE(start, TimeBomb::kShortest);
  EXPECT_LE(start, TimeBomb::kLongest);
  rig.seconds(0.12);
  EXPECT_EQ(rig.shown(), std::to_string(start - 1)) << "first shown 0.1 s after the start";
  rig.seconds(1);
  EXPECT_EQ(rig.shown(), std::to_string(start - 2));
  // For a draw of 27 this reaches 26.12 s, just after the label turned to 0 at 26.1 s; the blast
  // follows at 27.1 s.
  rig.seconds(start - 2);
  EXPECT_EQ(rig.shown(), "0");
  EXPECT_FALSE(rig.blast->activeSelf());
  rig.seconds(1);
  EXPECT_TRUE(rig.blast->activeSelf());
  EXPECT_EQ(sounds.count("boom"), 1);
  EXPECT_EQ(rig.shown(), "");
  EXPECT_FALSE(isDrawn(rig.bomb->object()));
  EXPECT_EQ(rig.bomb->rb->constraints(), freeze::kAll);
  rig.seconds(0.5);
  EXPECT_FALSE(rig.blast->activeSelf());
  // Now 1.1 s after the previous check: the second blast is 0.12 s old and still inside its 10
  // steps, or 0.2 s.
  rig.seconds(0.6);
  EXPECT_TRUE(rig.blast->activeSelf()) << "it goes off again every second";
  EXPECT_EQ(sounds.count("boom"), 2);
}

TEST(TimeBomb, NoBlastWhileTheEndMessageIsShown) {
  test::SoundLog sounds;
  TimeBombRig rig;
  setDrawn(*rig.endMessage, true);
  // Long enough to pass two blast times; the second would still be active here.
  rig.seconds(rig.bomb->timeToActivate + 1.2);
  EXPECT_FALSE(rig.blast->activeSelf());
  EXPECT_EQ(sounds.count("boom"), 0);
  EXPECT_EQ(rig.shown(), "");
}

TEST(TimeBomb, TheDrawCoversEveryWholeSecondFrom25To29) {
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    // Seeded before the rig exists, because building it makes the draw; fixed seeds keep the
    // result repeatable.
    gameRandom().reseed(static_cast<uint64_t>(i + 1));
    TimeBombRig rig;
    seen.insert(rig.bomb->timeToActivate);
  }
  EXPECT_EQ(seen, (std::set<int>{25, 26, 27, 28, 29}));
}

}  // namespace
}  // namespace qv

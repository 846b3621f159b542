// Escape (or a pad's Back or Start) pauses a fight, and the pause panel resumes or goes home.
#include "core/fight_pause.h"

#include <gtest/gtest.h>

#include "tests/support/duel_scene.h"
#include "engine/input/device_input.h"
#include "engine/platform/events.h"
#include "engine/ui/button.h"

namespace qv {
namespace {

using test::DuelPlay;
using test::swordDuel;

// Sends press and release together, before any frame runs, so the press has to be remembered until
// the next frame reads it. The key ends up released, which lets a test press the same one twice.
void pressKey(Engine& engine, Key key) {
  PlatformEvent e;
  e.type = PlatformEventType::KeyPressed;
  e.key = key;
  engine.devices().handle(e);
  e.type = PlatformEventType::KeyReleased;
  engine.devices().handle(e);
}

// Speaks for pad 1 and sends no release. The press counts once a PadAdded event for that pad has
// been handled.
void pressPad(Engine& engine, PadButton button) {
  PlatformEvent e;
  e.type = PlatformEventType::PadButtonDown;
  e.pad = 1;
  e.button = button;
  engine.devices().handle(e);
}

// The fight is still running when this is built, 120 steps in; each test pauses it itself.
struct PausedFight : DuelPlay {
  PausedFight() : DuelPlay(swordDuel("duel", 1)) { fightFor(120); }
  FightPause& pause() { return *engine.findBehaviour<FightPause>(); }
  bool panelShown() { return object("PausePanel").activeInHierarchy(); }
};

TEST(FightPause, EscapeStopsTheClockBehindAPanelAndEscapeAgainResumes) {
  PausedFight fight;
  ASSERT_FALSE(fight.panelShown());
  pressKey(fight.engine, Key::Back);
  fight.steps(1);
  ASSERT_TRUE(fight.pause().paused());
  EXPECT_TRUE(fight.panelShown());
  EXPECT_EQ(fight.engine.timeScale(), 0);
  uint64_t at = fight.engine.stepCount();
  Vec3 red = fight.object("bout2").position();
  // Each frame is given a whole fixed step's time, so a running clock would have advanced in these
  // fifty frames. At time scale 0 the step count and Red's position must stay exactly as they
  // were.
  for (int i = 0; i < 50; ++i) fight.engine.runFrame(fight.engine.fixedDeltaTime());
  EXPECT_EQ(fight.engine.stepCount(), at) << "no physics step while paused";
  EXPECT_EQ(fight.object("bout2").position(), red) << "the computer waits too";
  EXPECT_EQ(fight.engine.activeSceneName(), "duel") << "Escape in a fight never quits";
  EXPECT_FALSE(fight.engine.stopRequested());

  pressKey(fight.engine, Key::Back);
  // No physics step comes while the clock stands still, so the frame itself has to notice the key
  // that resumes.
  fight.engine.runFrame(fight.engine.fixedDeltaTime());
  EXPECT_FALSE(fight.pause().paused());
  EXPECT_FALSE(fight.panelShown());
  EXPECT_EQ(fight.engine.timeScale(), 1);
  fight.steps(5);
  EXPECT_GT(fight.engine.stepCount(), at);
}

TEST(FightPause, APadsStartPausesAndItsBackResumes) {
  PausedFight fight;
  pressPad(fight.engine, PadButton::Start);  // an unplugged pad's buttons do nothing
  fight.steps(1);
  EXPECT_FALSE(fight.pause().paused());
  PlatformEvent added;
  added.type = PlatformEventType::PadAdded;
  added.pad = 1;
  // The same Start press that was ignored above works once the pad is known.
  fight.engine.devices().handle(added);
  pressPad(fight.engine, PadButton::Start);
  fight.steps(1);
  EXPECT_TRUE(fight.pause().paused());
  pressPad(fight.engine, PadButton::Back);
  fight.steps(1);
  EXPECT_FALSE(fight.pause().paused());
}

TEST(FightPause, HomeFromThePauseGoesToTheMenuAndRunsTheClockAgain) {
  struct Case {
    const char* name;
    // The choices capture nothing and so fit a plain function pointer; the fight is handed in
    // because a new one is built for each case.
    void (*choose)(PausedFight&);
  } cases[] = {
      {"the Home button", [](PausedFight& f) { f.pause().homeButton->click(); }},
      {"right, then Enter",
       [](PausedFight& f) {
         pressKey(f.engine, Key::Right);
         f.steps(1);
         // Focus 1 is Home. The step between the two keys lets the focus move before Enter
         // chooses.
         EXPECT_EQ(f.pause().focus(), 1);
         pressKey(f.engine, Key::Enter);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PausedFight fight;
    pressKey(fight.engine, Key::Back);
    fight.steps(1);
    ASSERT_TRUE(fight.pause().paused());
    c.choose(fight);
    // Going home takes some steps, so this runs until the scene changes, with ten as the limit so
    // that a failure ends the loop.
    for (int i = 0; i < 10 && fight.engine.activeSceneName() == "duel"; ++i) fight.steps(1);
    EXPECT_EQ(fight.engine.activeSceneName(), "Menu");
    // The time scale belongs to the engine and outlives the scene; left at 0 it would freeze the
    // menu too.
    EXPECT_EQ(fight.engine.timeScale(), 1);
  }
}

// No arrow key comes first, so Enter acts on the focus the panel opens with.
TEST(FightPause, EnterTakesResumeByDefault) {
  PausedFight fight;
  pressKey(fight.engine, Key::Back);
  fight.steps(1);
  pressKey(fight.engine, Key::Enter);
  fight.steps(1);
  EXPECT_FALSE(fight.pause().paused());
  EXPECT_EQ(fight.engine.activeSceneName(), "duel");
}

}  // namespace
}  // namespace qv

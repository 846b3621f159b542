/*
 * Checks delayed calls, repeating calls and routines against the engine's step count, not real
 * time. The fixture loads a scene with one behaviour whose bound calls note the step they ran at;
 * tests schedule them by name, advance the engine and compare the notes. Steps of 0.02 s drive the
 * delays and the waits in seconds or steps, while a wait for the next frame ends at a frame
 * update.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "test_support.h"

namespace qv {
namespace {

// Notes the step at which each named call runs.
struct Timed : Behaviour {
  std::vector<std::pair<std::string, uint64_t>> calls;
  Timed() {
    for (const char* name : {"once", "tick", "stopper"})
      bind(name, [this, name] { calls.push_back({name, engine().stepCount()}); });
    // Cancels its own repetition while it is running, so the scheduler has to cope with a call
    // removed from inside itself.
    bind("selfCancel", [this] {
      calls.push_back({"selfCancel", engine().stepCount()});
      cancelInvoke("selfCancel");
    });
  }
  int count(const std::string& name) const {
    int n = 0;
    for (auto& c : calls) n += c.first == name;
    return n;
  }
};

struct Fixture {
  Engine engine;
  Timed* timed = nullptr;
  Fixture() {
    engine.addScene("s", [this](Engine& e) { timed = &e.create("T").add<Timed>(); });
    engine.loadScene(0);
    // A frame of zero length adds no step, so tests count from step 0.
    engine.runFrame(0);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
};

TEST(Scheduler, DelayedAndRepeatingCallsRunOnTheGameClock) {
  Fixture f;
  f.timed->invoke("once", 0.1);
  // First due at 0.7 / 0.02 = step 35, then every 0.4 / 0.02 = 20 steps. The one after 95 would be
  // step 115, past the 100 taken.
  f.timed->invokeRepeating("tick", 0.7, 0.4);
  f.steps(100);  // 2 s
  ASSERT_EQ(f.timed->count("once"), 1);
  EXPECT_EQ(f.timed->calls.front(), (std::pair<std::string, uint64_t>{"once", 5}));
  std::vector<uint64_t> ticks;
  for (auto& c : f.timed->calls)
    if (c.first == "tick") ticks.push_back(c.second);
  EXPECT_EQ(ticks, (std::vector<uint64_t>{35, 55, 75, 95}));
}

TEST(Scheduler, ShortDelayFiresAtTheNextOpportunityAndCancelWorksFromInside) {
  Fixture f;
  f.timed->invoke("once", 0.001);
  f.timed->invokeRepeating("selfCancel", 0.1, 0.1);
  // One second has room for ten repetitions, so a count of one shows that the cancel took hold.
  f.steps(50);
  EXPECT_EQ(f.timed->count("once"), 1);
  EXPECT_EQ(f.timed->count("selfCancel"), 1);
  EXPECT_FALSE(f.timed->isInvoking("selfCancel"));
}

TEST(Scheduler, CancelByNameDropsEveryPendingCallOfThatName) {
  Fixture f;
  // These are due at step 250, within the 300 steps taken below, so only the cancel can keep them
  // from running.
  for (int i = 0; i < 300; ++i) f.timed->invoke("once", 5);
  f.timed->invoke("stopper", 1);
  EXPECT_TRUE(f.timed->isInvoking("once"));
  f.timed->cancelInvoke("once");
  f.steps(300);
  EXPECT_EQ(f.timed->count("once"), 0);
  EXPECT_EQ(f.timed->count("stopper"), 1);
}

TEST(Scheduler, CallsGoOnWhileInactiveAndEndWithTheBehaviour) {
  Fixture f;
  f.timed->invoke("once", 0.2);
  f.timed->invokeRepeating("tick", 0.1, 0.1);
  f.engine.find("T")->setActive(false);
  // Ten steps are 0.2 s: the single call is due at step 10, the repeating one at steps 5 and 10.
  f.steps(10);
  EXPECT_EQ(f.timed->count("once"), 1);  // runs although its object is inactive
  EXPECT_EQ(f.timed->count("tick"), 2);
  GameObject* t = f.engine.findAll("T").front();
  // The repeating call is still pending here and would be due again during the steps that follow.
  f.engine.destroy(t);
  f.steps(20);  // no crash: the calls died with the behaviour
}

TEST(Scheduler, TimeScaleZeroPausesStepsAndTheClockButNotFrames) {
  Fixture f;
  std::vector<std::string> log;
  auto& rec = f.engine.create("R").add<test::Recorder>(&log);
  rec.logFrames = true;
  f.timed->invoke("once", 0.1);
  f.engine.setTimeScale(0);
  for (int i = 0; i < 60; ++i) f.engine.runFrame(1.0 / 60);
  EXPECT_EQ(f.engine.stepCount(), 0u);
  EXPECT_EQ(f.timed->count("once"), 0);
  EXPECT_GE(std::count(log.begin(), log.end(), "R:update"), 60);
  f.engine.setTimeScale(1);
  // The second spent paused is not made up for: only these 0.2 s count, and the 0.1 s delay runs
  // out within them.
  for (int i = 0; i < 12; ++i) f.engine.runFrame(1.0 / 60);
  EXPECT_EQ(f.engine.stepCount(), 10u);  // 12 frames of 1/60 s are 10 steps of 0.02 s
  EXPECT_EQ(f.timed->count("once"), 1);
}

// Both pointers are used again after each wait, so the behaviour and the log must outlive the
// routine.
Routine waitThenMark(Timed* t, std::vector<std::string>* log) {
  log->push_back("begin");
  co_await waitSeconds(0.1);
  log->push_back("after 0.1 s at step " + std::to_string(t->engine().stepCount()));
  co_await waitSteps(3);
  log->push_back("after 3 steps at step " + std::to_string(t->engine().stepCount()));
  co_await nextFrame();
  log->push_back("next frame");
}

TEST(Routines, WaitForSecondsStepsAndFrames) {
  Fixture f;
  std::vector<std::string> log;
  f.timed->startRoutine(waitThenMark(f.timed, &log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));  // runs to its first wait inside the call
  // The first wait ends at step 5 and three more steps make 8. No frame update has run yet, so the
  // last entry is still missing.
  f.steps(8);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "after 0.1 s at step 5", "after 3 steps at step 8"}));
  f.engine.frameUpdate();
  EXPECT_EQ(log.back(), "next frame");
}

TEST(Routines, StopWhenTheirObjectIsDeactivated) {
  Fixture f;
  std::vector<std::string> log;
  f.timed->startRoutine(waitThenMark(f.timed, &log));
  f.engine.find("T")->setActive(false);
  f.steps(20);
  EXPECT_EQ(log.size(), 1u);
  f.engine.findAll("T").front()->setActive(true);
  f.steps(20);
  EXPECT_EQ(log.size(), 1u);  // stopped for good, not paused
}

}  // namespace
}  // namespace qv

/*
 * Plays whole duels without a window and checks who won and how `FightWatch` says the fight ended.
 * `Duel` sets up the engine and steps it, handing each frame to the watch; a callback can then
 * interfere at a chosen step of the fight. The test uses this to empty a life, drop a fighter or
 * let the time run out.
 */
#include "app/fight_watch.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/scenes.h"
#include "core/life_bar.h"
#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/screen.h"
#include "engine/settings.h"

namespace qv {
namespace {

// The game from its splash to a quick-started duel against the computer.
struct Duel {
  Engine engine;
  // Old static state is cleared first, and the fixed seed and screen size let a duel play out
  // alike on each run. The quick-start choices are in place before the first scene loads.
  explicit Duel(int lifeBars = 0) {
    setLogLevel(LogLevel::Error);
    Engine::resetStatics();
    gameRandom().reseed(2);
    Screen::setSize(1920, 1080);
    engine.setSettings(Settings::inMemory());
    addGameScenes(engine);
    QuickStart choices{"duel", 1};
    choices.lifeBars = lifeBars;
    setQuickStart(choices);
    engine.loadScene(0);
  }
  ~Duel() {
    traceProbes().clear();
    Engine::resetStatics();
    setLogLevel(LogLevel::Info);
  }
  // Steps until the watch reports the end; false if it never does.
  bool watch(FightWatch& w, int mostSteps, const std::function<void(uint64_t fightStep)>& meddle = {}) {
    for (int i = 0; i < mostSteps; ++i) {
      engine.runFrame(engine.fixedDeltaTime());
      bool over = w.afterStep(engine);
      if (over) return true;
      // Called only once the fight has started, so its argument counts fight steps and not those
      // spent on the way to the fight.
      if (meddle && w.started()) meddle(w.result().fightSteps);
    }
    return false;
  }
  void dropOntoTheKillZone(const char* fighter) {
    GameObject* zone = engine.find("KillZone");
    ASSERT_NE(zone, nullptr);
    Vec3 at = zone->position();
    // Each part with a body is moved, not just the root, so the whole figure goes down together.
    engine.find(fighter)->visit([&](GameObject& part) {
      if (!part.body()) return;
      Vec2 p = part.body()->position();
      // Keeps the parts' spacing: with the zone at y = -10, a part at height 3 lands at -10 + 2.5
      // + 1 = -6.5 and one at height 2 at -7.5.
      part.setPosition({p.x, at.y + 2.5f + (p.y - 2), part.position().z});
      part.body()->setVelocity({0, -5});
    });
  }
};

TEST(FightWatch, TellsALifeKnockoutFromAFallAndAFightOutOfTime) {
  {
    Duel d(1);  // with life bars off an empty life ends nothing
    FightWatch w(9000);
    ASSERT_TRUE(d.watch(w, 3000, [&](uint64_t step) {
      if (step == 20) lifeBarOf(d.engine, "Perso")->Hp = 0;
    }));
    EXPECT_EQ(w.result().winner, "red");
    EXPECT_EQ(w.result().end, FightEnd::Life);
    // The life is emptied at step 20, so an end before step 40 ties the result to that.
    EXPECT_LT(w.result().fightSteps, 40u);
  }
  {
    Duel d;
    FightWatch w(9000);
    ASSERT_TRUE(d.watch(w, 3000, [&](uint64_t step) {
      if (step == 20) d.dropOntoTheKillZone("Perso 2");
    }));
    EXPECT_EQ(w.result().winner, "blue");
    EXPECT_EQ(w.result().end, FightEnd::KillZone);
  }
  {
    Duel d;
    // The watch's 50 counts fight steps; the 3000 given to `watch` also covers the frames before
    // the fight begins.
    FightWatch w(50);
    ASSERT_TRUE(d.watch(w, 3000));
    EXPECT_EQ(w.result().winner, "");
    EXPECT_EQ(w.result().end, FightEnd::TimeLimit);
    EXPECT_EQ(w.result().fightSteps, 50u);
  }
}

}  // namespace
}  // namespace qv

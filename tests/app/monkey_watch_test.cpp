#include "app/monkey_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace qv {
namespace {

// A small scene played for `steps` steps with the watch after each; `play` acts after every step.
struct Watched {
  Engine engine;
  MonkeyWatch watch;
  explicit Watched(const std::function<void(Engine&)>& build) {
    setLogLevel(LogLevel::Error);
    engine.addScene("s", build);
    engine.loadScene(0);
    engine.runFrame(0);
  }
  ~Watched() { setLogLevel(LogLevel::Info); }
  void play(int steps, const std::function<void(Engine&, int step)>& each) {
    for (int i = 1; i <= steps; ++i) {
      engine.runFrame(engine.fixedDeltaTime());
      each(engine, i);
      watch.afterStep(engine);
    }
  }
};

void buildPool(Engine& e) {
  GameObject& pool = e.create("Pool");
  for (int i = 0; i < 30; ++i) e.create("Shot", &pool).setActive(false);
}

// A scene may spawn a bounded crowd during play and reuse its pools for ever; one that keeps making
// objects of one kind, or whose heap keeps growing after the first minute, is a fault.
TEST(MonkeyWatch, FlagsWhatKeepsComingAndNotWhatIsBoundedOrReused) {
  std::vector<std::unique_ptr<char[]>> kept;
  struct Case {
    const char* name;
    std::function<void(Engine&, int)> each;
    const char* fault;  // a word of the fault, or null for a sound run
  };
  const Case cases[] = {
      {"pool reused", [](Engine& e, int step) {
         for (GameObject* shot : e.findAll("Shot")) shot->setActive(step % 7 == 0);
       }, nullptr},
      {"a wave of twelve", [](Engine& e, int step) {
         if (step > 200 && step <= 200 + 12 * 50 && step % 50 == 0) e.create("Enemy");
       }, nullptr},
      {"spawned and destroyed", [](Engine& e, int step) {
         if (step % 20 == 0) e.create("Spark");
         for (GameObject* s : e.findAll("Spark"))
           if (step % 20 == 10) e.destroy(s);
       }, nullptr},
      {"an endless stream", [](Engine& e, int step) {
         if (step > 200 && step % 60 == 0) e.create("Enemy", e.find("Pool"));
       }, "'Enemy'"},
      {"heap growing", [&kept](Engine&, int step) {
         if (step > 3100 && step % 10 == 0)
           for (int i = 0; i < 100; ++i) kept.push_back(std::make_unique<char[]>(200));
       }, "live heap grew"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Watched w(buildPool);
    w.play(15500, c.each);  // five minutes after the first
    std::vector<std::string> faults = w.watch.faults();
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      ASSERT_EQ(faults.size(), 1u);
      EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
    }
    kept.clear();
  }
}

// A weapon counts as seen in play when its object, tagged as a weapon, is active in a fighter.
TEST(MonkeyWatch, SeesTheWeaponsActiveInAFightersHand) {
  Watched w([](Engine& e) {
    GameObject& blue = e.create("Perso");
    e.create("Sword1", &blue).setTag("arme");                        // weapon 1, Blue's column
    e.create("Arc2", &e.create("Perso 2")).setTag("arme");           // weapon 7, Red's column
    e.create("Katana1", &blue);                                      // not tagged as a weapon
    GameObject& axe = e.create("Hache1", &blue);                     // weapon 19, never switched on
    axe.setTag("arme");
    axe.setActive(false);
  });
  w.play(20, [](Engine&, int) {});
  EXPECT_EQ(w.watch.weaponsSeen(), (std::vector<int>{1, 7}));
}

}  // namespace
}  // namespace qv

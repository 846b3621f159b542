#include "content/duel_probes.h"

#include <gtest/gtest.h>

#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "content/scenes.h"

namespace qv {
namespace {

TEST(DuelProbes, TheArenaProbeNamesTheMapDrawnAndTheArenaPlayed) {
  for (int lifeBars : {0, 1}) {
    Engine engine;
    Engine::resetStatics();
    gameRandom().reseed(5);
    addGameScenes(engine);
    QuickStart start{"duel", 3};
    start.map = 21;
    start.lifeBars = lifeBars;
    setQuickStart(start);
    EXPECT_EQ(arenaProbe(), nullptr) << "no fight yet";
    engine.loadScene(0);
    while (engine.activeSceneName() != kDuelScene && engine.stepCount() < 300) engine.step();
    engine.step();
    auto probe = arenaProbe();
    ASSERT_TRUE(probe.is_object());
    int map = probe["map"];
    EXPECT_NE(map, 21);
    char name[16];
    std::snprintf(name, sizeof name, "Arena %02d", map);
    EXPECT_EQ(probe["name"], name);
    Engine::resetStatics();
  }
}

}  // namespace
}  // namespace qv

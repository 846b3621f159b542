// Short soak runs: random touches through the game, and the fight scene loaded over and over.
#include <gtest/gtest.h>

#include <malloc.h>

#include "binary_support.h"
#include "content/scenes.h"
#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/screen.h"
#include "engine/settings.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; its header does not ship with every compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qv {
namespace {

using test::runBinary;
using test::ScratchDir;

// Twenty thousand steps of random touches from the splash on, recorded; the replay must find the
// recording's hashes again, so the monkey's touches are an ordinary, replayable input.
TEST(Soak, MonkeyRunSurvivesAndReplaysExactly) {
  ScratchDir dir;
  std::string replay = dir.file("monkey.replay");
  auto played = runBinary("--headless --memory-settings --log-level error --start duel --seed 5 --monkey-steps 20000 "
                          "--hash-every 250 --record " + replay);
  ASSERT_EQ(played.exitCode, 0) << played.out;
  EXPECT_NE(played.out.find("monkey: 20000 steps"), std::string::npos) << played.out;
  auto again = runBinary("--headless --log-level error --replay " + replay);
  EXPECT_EQ(again.exitCode, 0) << again.out;
}

size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST(Soak, LoadingTheFightSceneAgainAndAgainKeepsMemoryFlat) {
  setLogLevel(LogLevel::Error);
  Engine::resetStatics();
  gameRandom().reseed(3);
  Screen::setSize(1920, 1080);
  {
    Engine engine;
    engine.setSettings(Settings::inMemory());
    addGameScenes(engine);
    setQuickStart({"duel", 5});
    engine.loadScene(0);
    while (engine.activeSceneName() != kDuelScene && engine.stepCount() < 2000) engine.runFrame(engine.fixedDeltaTime());
    ASSERT_EQ(engine.activeSceneName(), kDuelScene);
    auto reload = [&engine] {
      engine.loadScene(kDuelScene);
      for (int i = 0; i < 3; ++i) engine.runFrame(engine.fixedDeltaTime());
    };
    // The first loads fill caches and pools for good.
    for (int i = 0; i < 20; ++i) reload();
    size_t before = heapInUse();
    for (int i = 0; i < 480; ++i) reload();
    size_t after = heapInUse();
    EXPECT_LT(static_cast<double>(after) - static_cast<double>(before), 1024.0 * 1024.0)
        << "heap in use went from " << before << " to " << after << " bytes over 480 loads";
  }
  traceProbes().clear();
  Engine::resetStatics();
  setLogLevel(LogLevel::Info);
}

}  // namespace
}  // namespace qv

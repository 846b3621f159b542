// The cage has no way out, so it is always fought with life bars, however the fight was set up: the
// menu's choices, a quick start from the command line, a tournament's fight, a replay's recorded start.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "app/options.h"
#include "app/replay.h"
#include "app/tournament.h"
#include "content/scenes.h"
#include "core/game_manager.h"
#include "core/quick_start.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "match/game_begin_manager.h"
#include "tests/engine/test_support.h"

namespace qv {
namespace {

// The command-line path below spells this number out as "22", so the two must change together.
constexpr int kCage = 22;

// The pointers in `argv` refer to the strings of `args`, which outlive the parse. A failed parse
// is recorded and gives a default `QuickStart`, as an ASSERT cannot be used in a function that
// returns a value.
QuickStart fromCommandLine(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"quorvane"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  ParseResult parsed = parseOptions(static_cast<int>(argv.size()), argv.data());
  EXPECT_TRUE(parsed.options) << parsed.message;
  return parsed.options ? parsed.options->quick : QuickStart{};
}

// Goes through the argument text a tournament hands to a fight, so life bars off must survive
// being written out and parsed again.
QuickStart fromTournament() {
  Options tournament;
  tournament.quick.map = kCage;
  tournament.quick.lifeBars = 0;
  return fromCommandLine(fightArguments(tournament, {{5, 5}, -1, 7}));
}

// Formats a recording and parses it back, so the choices come from replay text and not straight
// from the struct.
QuickStart fromReplay() {
  Replay recorded;
  recorded.start.quick.start = "duel";
  recorded.start.quick.map = kCage;
  recorded.start.quick.lifeBars = 0;
  auto replay = parseReplay(formatReplay(recorded), "test");
  EXPECT_TRUE(std::holds_alternative<Replay>(replay)) << std::get<ReplayError>(replay).message;
  return std::holds_alternative<Replay>(replay) ? std::get<Replay>(replay).start.quick : QuickStart{};
}

TEST(CageRule, TheCageIsFoughtWithLifeBarsFromEverySetUpPath) {
  struct Path {
    const char* name;
    std::function<void(GameManager&)> choose;  // what the path leaves in the menu's game manager
  };
  // Turns a source of choices into a `choose` step. An ASSERT that fails inside leaves only this
  // lambda; the loop goes on to its own checks.
  auto quick = [](std::function<QuickStart()> make) {
    return [make](GameManager& gm) {
      ASSERT_TRUE(setQuickStart(make()));
      ASSERT_TRUE(applyQuickStart(gm));
    };
  };
  const Path paths[] = {
      {"menu",
       [](GameManager& gm) {
         gm.setMode(Mode::Duel);
         gm.map = kCage;
         gm.HealthBar = false;
       }},
      {"quick start", quick([] { return fromCommandLine({"--start", "duel", "--map", "22", "--life-bars", "off"}); })},
      {"tournament", quick(fromTournament)},
      {"replay", quick(fromReplay)},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    // Each path starts without the static state of the one before it, such as the `instance`
    // pointers.
    Engine::resetStatics();
    // Made anew for each path, so every one of them has to log the message itself.
    test::LogCapture log;
    Engine engine;
    engine.addScene("Menu", [](Engine& e) { e.create("GameManager").add<GameManager>(); });
    engine.addScene("duel", duelScene());
    engine.loadScene("Menu");
    // The menu's frame comes before `choose`, which dereferences `GameManager::instance`.
    engine.runFrame(0);
    path.choose(*GameManager::instance);
    // The bars must be off at this point, or finding them on in the fight would prove nothing.
    ASSERT_FALSE(GameManager::instance->HealthBar);
    engine.loadScene("duel");
    engine.runFrame(0);
    ASSERT_TRUE(GameBeginManager::instance);
    // Shows that the fight took the chosen map, so the bars below were forced for the cage and not
    // for another arena.
    EXPECT_EQ(GameBeginManager::instance->RandomMap, kCage);
    EXPECT_TRUE(GameManager::instance->HealthBar);
    EXPECT_TRUE(GameBeginManager::instance->BarreGauche->activeSelf());
    EXPECT_TRUE(GameBeginManager::instance->BarreDroite->activeSelf());
    EXPECT_TRUE(log.contains("map 22 is always fought with life bars"));
    Engine::resetStatics();
  }
}

}  // namespace
}  // namespace qv

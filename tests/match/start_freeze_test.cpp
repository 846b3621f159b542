// A long start freeze (the online duel's matchmaking adds 300 steps to it) holds every part of both
// fighters, and the arena's props wait for the fight: the windmill's bar does not turn and rockfall
// drops nothing before the fighters may move.
#include <gtest/gtest.h>

#include <map>

#include "core/round_go.h"
#include "match/game_begin_manager.h"
#include "modes/createrrain.h"
#include "tests/support/duel_scene.h"

namespace qv {
namespace {

using test::DuelPlay;

std::map<const GameObject*, Vec2> bodyPlaces(Engine& engine) {
  std::map<const GameObject*, Vec2> at;
  for (const char* fighter : {"Perso", "Perso 2"})
    engine.find(fighter)->visit([&](GameObject& o) {
      if (o.body()) at[&o] = o.position().xy();
    });
  return at;
}

TEST(StartFreeze, ALongFreezeHoldsEveryPartAndTheArenaWaitsForTheFight) {
  constexpr int kLonger = 300;
  for (int map : {5, 6}) {  // a windmill, a rockfall
    SCOPED_TRACE(map);
    QuickStart start = test::swordDuel("duel", 1);
    start.map = map;
    DuelPlay duel(start);
    GameBeginManager::instance->count += kLonger;
    int held = GameBeginManager::instance->count;
    duel.steps(5);
    auto before = bodyPlaces(duel.engine);
    roundGo* bar = duel.engine.findBehaviour<roundGo>();
    float barAngle = bar ? bar->object().rotation() : 0;
    duel.steps(held - 10);
    for (auto& [part, at] : bodyPlaces(duel.engine))
      EXPECT_LT((part->position().xy() - at).length(), 0.05f) << part->path() << " drifted while frozen";
    if (bar) {
      EXPECT_EQ(bar->object().rotation(), barAngle) << "the bar turned before the fight";
    }
    if (auto* drops = duel.engine.findBehaviour<Createrrain>()) {
      for (auto& block : drops->blocs) EXPECT_FALSE(block && block->activeSelf()) << "a rock fell before the fight";
    }
  }
}

}  // namespace
}  // namespace qv

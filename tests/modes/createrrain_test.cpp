/*
 * Lets a spawner with a small pool run for a few seconds and counts its active copies. The pool is
 * filled with idle copies at the start, and a drop activates one of them within the set bounds.
 * The count therefore can't pass the pool's size.
 */
#include "modes/createrrain.h"

#include <gtest/gtest.h>

#include "props_rig.h"

namespace qv {
namespace {

TEST(Createrrain, DropsOneIdleCopyPerPeriodInItsRangeAndSkipsWhenAllAreBusy) {
  test::PropScene s([](Engine& e) {
    auto& drops = e.create("Spawner").add<Createrrain>();
    drops.bloc = [](Engine& engine, GameObject* parent) -> GameObject& { return engine.create("bloc", parent); };
    // Drops fall due at 1, 3 and 5 s; by the 251st step (5.02 s) both copies are in use and the
    // third drop finds none idle.
    drops.pooledAmount = 2;
    drops.TimeDepartBloc = 1;
    drops.fireTime = 2;
    drops.MinPosition = -5;
    drops.MaxPosition = 5;
    drops.hauteurObjectmin = 20;
    drops.hauteurObjectmax = 30;
  });
  auto& pool = s.object("Spawner").get<Createrrain>()->blocs;
  auto active = [&] {
    int n = 0;
    for (auto& b : pool) n += b->activeSelf();
    return n;
  };
  EXPECT_EQ(pool.size(), 2u);
  EXPECT_EQ(active(), 0);
  s.steps(51);  // one second
  EXPECT_EQ(active(), 1);
  for (auto& b : pool)
    if (b->activeSelf()) {
      EXPECT_GE(b->position().x, -5);
      EXPECT_LE(b->position().x, 5);
      EXPECT_GE(b->position().y, 20);
      EXPECT_LE(b->position().y, 30);
    }
  s.steps(200);  // two more drops asked for, room for one
  EXPECT_EQ(active(), 2);
}

}  // namespace
}  // namespace qv

/*
 * Carries a lift through one full cycle, a pause of 4 steps and two legs of 10 steps at opposite
 * speeds, and reads its height and state. At 0.02 s a step a leg covers 10 x 5 x 0.02 = 1 unit, so
 * the second leg brings the lift back to zero.
 */
#include "modes/movible_object.h"

#include <gtest/gtest.h>

#include "props_rig.h"

namespace qv {
namespace {

TEST(MovibleObject, PausesMovesOneWayThenBackAndStartsOver) {
  test::PropScene s([](Engine& e) {
    auto& moves = e.create("Lift").add<MovibleObject>();
    moves.Moove1 = {0, 5};
    moves.Moove2 = {0, -5};
    moves.time1Max = 10;
    moves.time2Max = 10;
    moves.timePauseMax = 4;
  });
  GameObject& lift = s.object("Lift");
  auto height = [&] { return lift.position().y; };
  s.steps(4);
  EXPECT_FLOAT_EQ(height(), 0) << "paused";
  EXPECT_EQ(lift.get<MovibleObject>()->state, 1);
  s.steps(10);
  EXPECT_NEAR(height(), 1, 1e-4f);  // 10 steps of 5 u/s
  s.steps(10);
  EXPECT_NEAR(height(), 0, 1e-4f);
  EXPECT_EQ(lift.get<MovibleObject>()->state, 3);
}

}  // namespace
}  // namespace qv

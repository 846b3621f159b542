#include "weapons/tether_line.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/line_renderer.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// The line is rebuilt after the frame's last step, from where that step left the bodies: a body moving
// fast is met by the line's end, not a step behind it.
TEST(TetherLine, ItsPointsFollowTheBodiesAfterTheFramesLastStep) {
  GameObject *ball = nullptr, *hand = nullptr;
  LineRenderer* line = nullptr;
  test::Match m([&](Engine& e, GameManager&) {
    e.physics().setGravity({0, 0});
    ball = &e.create("Ball");
    ball->add<Rigidbody2D>().setVelocity({50, 0});
    hand = &e.create("Hand");
    hand->setPosition({0, 2, 0});
    GameObject& lash = e.create("Lash");
    line = &lash.add<LineRenderer>();
    auto& follow = lash.add<TetherLine>();
    follow.points = {{ball, nullptr, 0}, {ball, hand, 0.5f}, {hand, nullptr, 0}};
    follow.z = -2;
  });
  ball->body()->setVelocity({50, 0});
  m.engine.runFrame(3.5 * m.engine.fixedDeltaTime());  // three steps
  float x = ball->position().x;
  ASSERT_GT(x, 2.5f);
  ASSERT_EQ(line->pointCount(), 3);
  EXPECT_FLOAT_EQ(line->point(0).x, x);
  EXPECT_FLOAT_EQ(line->point(1).x, x / 2);
  EXPECT_FLOAT_EQ(line->point(1).y, 1);
  EXPECT_FLOAT_EQ(line->point(2).y, 2);
  EXPECT_FLOAT_EQ(line->point(0).z, -2);
}

}  // namespace
}  // namespace qv

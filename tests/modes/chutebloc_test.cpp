/*
 * Drops a rigid box on a crumbling block and counts the physics steps from the first contact until
 * the block switches itself off. `time` tells the two phases apart: zero while nothing has touched
 * the block, above zero once the countdown runs. The second test calls the contact handler
 * directly, without stepping the world.
 */
#include "modes/chutebloc.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "props_rig.h"

namespace qv {
namespace {

// A crumbling block with a box dropped on it.
struct Crumble : test::PropScene {
  Crumble()
      : PropScene([](Engine& e) {
          GameObject& block = e.create("Block");
          block.setLocalScale({chutebloc::kAuthoredScale, chutebloc::kAuthoredScale, 1});
          block.add<BoxCollider2D>(Vec2{0.3f, 0.3f});
          block.add<chutebloc>();
          GameObject& box = e.create("Box");
          box.setPosition({0, 2, 0});
          box.add<Rigidbody2D>();
          box.add<BoxCollider2D>(Vec2{0.5f, 0.5f});
        }) {}
  chutebloc& block() { return *object("Block").get<chutebloc>(); }
};

TEST(Chutebloc, UntouchedItStaysThenTheFirstTouchStartsA272StepCrumble) {
  Crumble c;
  EXPECT_EQ(c.block().time, 0);
  int touchedAt = -1, goneAt = -1;
  // A block that outlasts 600 steps ends the loop with goneAt at -1, which fails the span check
  // below.
  for (int i = 0; i < 600 && goneAt < 0; ++i) {
    c.steps(1);
    if (touchedAt < 0 && c.block().time > 0) touchedAt = i;
    if (!c.object("Block").activeSelf()) goneAt = i;
  }
  ASSERT_GE(touchedAt, 0);
  EXPECT_NEAR(goneAt - touchedAt, 272, 1);
  EXPECT_LT(c.object("Block").localScale().x, 0.1f);
}

TEST(Chutebloc, ASecondTouchDoesNotRestartTheCountdown) {
  Crumble c;
  c.block().time = 3;
  c.block().onCollisionEnter({});
  EXPECT_EQ(c.block().time, 3);
}

}  // namespace
}  // namespace qv

/*
 * Feeds fixed positions and ground spans to the bot's decision function and compares the intent it
 * picks. The function is called without a bot object, so no engine or scene is built.
 */
#include "app/newcomer_bot.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

using Intent = NewcomerBot::Intent;

// What the newcomer makes of the screen: the torsos stand at about y 2 on ground whose top is at 0.
TEST(NewcomerBot, ReadsTheScreenForWhatToDoNext) {
  const std::vector<GroundSpan> field = {{-8, 8}};
  // Two stretches with a gap from -1.5 to 1.5; a fighter at x 0 and y -2 is falling through it,
  // one at x 2.5 stands beyond it.
  const std::vector<GroundSpan> pit = {{-17.5f, -1.5f}, {1.5f, 17.5f}};
  struct Case {
    const char* what;
    Vec2 self, other;
    const std::vector<GroundSpan>* ground;
    Intent::Kind kind;
    Vec2 aim;
  };
  // An empty list of spans stands for a closed arena: there is no edge to wait at, so the bot
  // approaches.
  const std::vector<GroundSpan> none;
  const Case cases[] = {
      {"walks over to a fighter out of reach", {-4, 2}, {4, 2}, &field, Intent::Approach, {1, 0}},
      {"strikes at a fighter in reach", {0, 2}, {2, 2}, &field, Intent::Strike, {1, 0}},
      {"waits at its edge for a fighter hanging on past the other end", {6.5f, 2}, {12, 2}, &field, Intent::Wait, {}},
      {"waits at the pit's edge for the fighter across it", {-2.5f, 2}, {2.5f, 2}, &pit, Intent::Wait, {}},
      {"steps back from a fighter dropping past the end", {6, 2}, {8.5f, -3}, &field, Intent::StepBack, {-1, 0}},
      {"steps back from a fighter in reach going over the edge", {-7, 2}, {-8.7f, 0.5f}, &field, Intent::StepBack, {1, 0}},
      {"steps back from a fighter falling into the pit", {-3, 2}, {0, -2}, &pit, Intent::StepBack, {-1, 0}},
      {"fights on in a closed arena", {0, 2}, {10, 2}, &none, Intent::Approach, {1, 0}},
  };
  for (const Case& c : cases) {
    Intent intent = NewcomerBot::intentFor(c.self, c.other, *c.ground);
    EXPECT_EQ(intent.kind, c.kind) << c.what;
    EXPECT_NEAR(intent.aim.x, c.aim.x, 1e-4f) << c.what;
    EXPECT_NEAR(intent.aim.y, c.aim.y, 1e-4f) << c.what;
  }
}

}  // namespace
}  // namespace qv

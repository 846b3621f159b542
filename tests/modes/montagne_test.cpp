/*
 * Lets a stone fall on a trap and follows the rock it raises. The contact switches the trap off,
 * moves the inactive rock and its collision box to the trap's position and switches both on. The
 * rock's scale then grows over the following steps until it reaches its limit.
 */
#include "modes/montagne.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "props_rig.h"

namespace qv {
namespace {

TEST(Montagne, TheTrapRaisesTheRockWhereItStandsAndTheRockGrowsToItsFullSize) {
  test::PropScene s([](Engine& e) {
    GameObject& rock = e.create("Rock");
    auto& growth = rock.add<Montagne>();
    growth.Maxtaille = 0.2f;
    growth.rationGrossi = 10;
    growth.rationTaille = 2;
    rock.setActive(false);
    GameObject& box = e.create("RockBox");
    box.setActive(false);
    GameObject& trap = e.create("Trap");
    trap.setPosition({6, 1, 0});
    trap.add<BoxCollider2D>(Vec2{1, 0.2f});
    auto& app = trap.add<MontagneApp>();
    app.Montagne = &rock;
    app.MontagneCollision = &box;
    GameObject& stone = e.create("Stone");
    stone.setPosition({6, 3, 0});
    stone.add<Rigidbody2D>();
    stone.add<BoxCollider2D>(Vec2{0.4f, 0.4f});
  });
  // A fall of about 2 units under gravity 20 takes some 0.45 s, or 22 steps, so 60 leave room for
  // the landing.
  s.steps(60);
  EXPECT_FALSE(s.object("Trap").activeSelf());
  EXPECT_TRUE(s.object("Rock").activeSelf());
  EXPECT_TRUE(s.object("RockBox").activeSelf());
  EXPECT_EQ(s.object("Rock").position().xy(), (Vec2{6, 1}));
  EXPECT_EQ(s.object("RockBox").position().xy(), (Vec2{6, 1}));
  s.steps(200);
  Vec3 scale = s.object("Rock").localScale();
  EXPECT_NEAR(scale.y, 2, 0.01f);  // Maxtaille x rationGrossi
  EXPECT_NEAR(scale.x, 1, 0.01f);  // over rationTaille
  // Switching the rock off resets taille, so a later activation starts growing from zero.
  s.object("Rock").setActive(false);
  EXPECT_EQ(s.object("Rock").get<Montagne>()->taille, 0);
}

}  // namespace
}  // namespace qv

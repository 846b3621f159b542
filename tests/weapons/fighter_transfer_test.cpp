#include <gtest/gtest.h>

#include "core/arena_table.h"
#include "engine/physics/physics.h"
#include "tests/support/transfer_rig.h"
#include "weapons/fighter_transfer.h"

namespace qv {
namespace {

using test::TransferRig;

TEST(FighterTransfer, EveryBodyMovesByOneOffsetAndTheJointsHold) {
  TransferRig rig;
  Vec2 thigh = rig.thighFromTorso(), shin = rig.shinFromTorso();
  rig.m.engine.step();
  rig.torso->body()->setVelocity({1, 0});
  auto moved = transfer::moveWhole(*rig.root, transfer::bodiesOf(*rig.root), {6, 2});
  ASSERT_TRUE(moved);
  EXPECT_EQ(*moved, (Vec2{6, 2}));
  EXPECT_NEAR(rig.torso->position().x, 6, 1e-4f);
  EXPECT_NEAR(rig.torso->position().y, 6.2f, 1e-4f);
  EXPECT_NEAR(rig.torso->body()->velocity().x, 1, 1e-4f);  // the speed goes along
  EXPECT_NEAR((rig.thighFromTorso() - thigh).length(), 0, 1e-4f);
  EXPECT_NEAR((rig.shinFromTorso() - shin).length(), 0, 1e-4f);
  rig.m.steps(20);
  // The hinges still join the parts where they were joined: nothing was stretched.
  EXPECT_LT(rig.hingeGap(), 0.02f);
}

TEST(FighterTransfer, LandingInTheGroundLiftsTheFighterClear) {
  TransferRig rig;
  rig.m.engine.step();
  // Straight down by 3: the shin would end 0.9 inside the slab.
  auto moved = transfer::moveWhole(*rig.root, transfer::bodiesOf(*rig.root), {2, -3});
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->x, 2);
  EXPECT_GE(rig.lowest(), TransferRig::kGroundTop);
  EXPECT_LT(rig.lowest(), TransferRig::kGroundTop + 0.1f);
}

TEST(FighterTransfer, LandingInAWallTooTallToClearIsRefused) {
  TransferRig rig;
  GameObject& wall = rig.m.engine.create("Mur");
  wall.setTag("mur");
  wall.setPosition({10, 5, 0});
  wall.add<BoxCollider2D>(Vec2{2, 10});
  rig.m.engine.step();
  Vec3 before = rig.torso->position();
  EXPECT_FALSE(transfer::moveWhole(*rig.root, transfer::bodiesOf(*rig.root), {10, 0}));
  EXPECT_EQ(rig.torso->position(), before);
  // Beside the wall it goes.
  EXPECT_TRUE(transfer::moveWhole(*rig.root, transfer::bodiesOf(*rig.root), {7, 0}));
}

// A fighter carried beyond the arena's walls or below its kill zone's top would be out at once: such a
// landing is refused like one into a wall. Without an arena nothing is refused for it.
TEST(FighterTransfer, LandingsOutsideThePlayAreaAreRefused) {
  struct Case {
    Vec2 offset;
    bool lands;
  };
  const Case cases[] = {
      {{5, 0}, true},   {{2, -3}, true},  // lifted out of the ground, still inside
      {{12, 0}, false}, {{-12, 0}, false}, {{0, -9}, false},
  };
  for (const Case& c : cases) {
    TransferRig rig;
    setPlayArea(PlayArea{10, -5});
    rig.m.engine.step();
    Vec3 before = rig.torso->position();
    bool landed = transfer::moveWhole(*rig.root, transfer::bodiesOf(*rig.root), c.offset).has_value();
    EXPECT_EQ(landed, c.lands) << c.offset.x << ", " << c.offset.y;
    if (!c.lands) {
      EXPECT_EQ(rig.torso->position(), before) << "a refused fighter stays";
    }
    setPlayArea(std::nullopt);
    EXPECT_TRUE(transfer::clearLanding(*rig.root, transfer::bodiesOf(*rig.root), {12, 0})) << "no arena, no walls";
  }
}

TEST(FighterTransfer, CollidersSwitchAllButTheNamedOnesAndTheFilteredOut) {
  TransferRig rig;
  rig.thigh->setName("Slice Teleportation");
  transfer::setColliders(*rig.root, false, "Slice Teleportation",
                         [&](const GameObject& o) { return &o != rig.shin; });
  EXPECT_FALSE(rig.torso->get<Collider2D>()->enabled());
  EXPECT_TRUE(rig.thigh->get<Collider2D>()->enabled());
  EXPECT_TRUE(rig.shin->get<Collider2D>()->enabled());
  // A transfer reads the shapes with the colliders off too: still lifted out of the ground.
  auto moved = transfer::moveWhole(*rig.root, transfer::bodiesOf(*rig.root), {0, -3});
  ASSERT_TRUE(moved);
  EXPECT_GT(moved->y, -3);
}

}  // namespace
}  // namespace qv

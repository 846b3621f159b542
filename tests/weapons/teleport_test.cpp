#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "fighter/destroyer_manager.h"
#include "tests/support/transfer_rig.h"
#include "weapons/teleport.h"

namespace qv {
namespace {

using test::TransferRig;

// A wand orb in the pool (outside the fighter) and a temporary shield inside the fighter.
struct OrbRig : TransferRig {
  GameObject* orb = nullptr;
  GameObject* shield = nullptr;
  teleport* carry = nullptr;

  OrbRig() {
    shield = &m.engine.create("Shield", root);
    shield->setPosition({-1, 4, 0});
    shield->add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.2f, 0, 0, 0});
    shield->add<CircleCollider2D>(0.5f);
    shield->add<DestroyerManager>().timeToDesactive = 1000;
    orb = &m.engine.create("Teleporter");
    orb->setActive(false);
    orb->add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.1f, 0, 0, 0});
    orb->add<CircleCollider2D>(0.2f).setTrigger(true);
    carry = &orb->add<teleport>();
    carry->Corps = torso;
    carry->PointToChange = root;
    carry->xVeloce = -1.1f;
  }

  void fire(Vec2 at, int steps) {
    orb->setPosition({at, 0});
    orb->setActive(true);
    m.steps(steps);
  }
};

TEST(Teleport, GhostAtStepThirtyThreeMovedAtThirtyFourRestoredAtThirtyFive) {
  OrbRig rig;
  Vec2 shin = rig.shinFromTorso();
  rig.fire({10, 4.2f}, 32);
  EXPECT_TRUE(rig.torso->get<Collider2D>()->enabled());
  rig.m.steps(1);
  EXPECT_FALSE(rig.torso->get<Collider2D>()->enabled());
  EXPECT_TRUE(rig.shield->get<Collider2D>()->enabled());  // temporary objects keep theirs

  rig.m.steps(1);
  // A tenth of the torso-to-orb offset beyond the orb, the legs where they were under the torso.
  EXPECT_NEAR(rig.carry->DistanceToTeleport.x, 10, 1e-3f);
  EXPECT_NEAR(rig.torso->position().x, 11, 1e-3f);
  EXPECT_NEAR(rig.torso->position().y, 4.2f, 1e-3f);
  EXPECT_NEAR((rig.shinFromTorso() - shin).length(), 0, 1e-3f);
  EXPECT_NEAR(rig.shield->position().x, -1, 1e-3f);  // the shield stays behind

  rig.m.steps(1);
  EXPECT_TRUE(rig.torso->get<Collider2D>()->enabled());
  EXPECT_NEAR(rig.shin->body()->velocity().x, -1, 1e-3f);
  EXPECT_FALSE(rig.orb->activeSelf());
  EXPECT_EQ(rig.carry->time, 0);
}

TEST(Teleport, AnOrbInsideAWallLeavesTheFighterWhereItWas) {
  OrbRig rig;
  GameObject& wall = rig.m.engine.create("Mur");
  wall.setPosition({10, 10, 0});
  wall.add<BoxCollider2D>(Vec2{4, 20});
  rig.fire({10, 4.2f}, 35);
  EXPECT_NEAR(rig.torso->position().x, 0, 0.05f);  // only the speed given back moved it
  EXPECT_TRUE(rig.torso->get<Collider2D>()->enabled());  // and solid again
  EXPECT_FALSE(rig.orb->activeSelf());
}

}  // namespace
}  // namespace qv

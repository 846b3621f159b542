/*
 * Checks how a blast grows by one each step, pauses when it meets a fighter and starts over when
 * its object is switched back on. BlastRig builds the blast while the match is being set up, and
 * touch() feeds it contacts that differ only in the layer of the other object.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "tests/support/match.h"
#include "weapons/explosion.h"

namespace qv {
namespace {

// The two pointers must stay declared before m: the set-up function run by m's constructor fills
// them in, and later members would be reset to null afterwards.
struct BlastRig {
  explosion* blast = nullptr;
  CircleCollider2D* circle = nullptr;
  test::Match m;
  BlastRig()
      : m([this](Engine& e, GameManager&) {
          GameObject& o = e.create("Blast");
          o.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
          circle = &o.add<CircleCollider2D>(0.15f);
          blast = &o.add<explosion>();
          blast->taille = 2;
        }) {}
  float scale() const { return blast->object().localScale().x; }
  void touch(int layer) {
    GameObject& other = m.engine.create("Other");
    other.setLayer(layer);
    Collision contact;
    contact.object = &other;
    blast->onCollisionEnter(contact);
  }
};

TEST(Explosion, GrowsEveryStepUntilItMeetsAFighterThenHoldsWithItsColliderOff) {
  BlastRig rig;
  rig.m.steps(3);
  EXPECT_EQ(rig.scale(), 4);  // 2, 3, 4
  rig.touch(layer::kGround);
  rig.touch(layer::kBlueWeapon);
  rig.m.steps(1);
  EXPECT_EQ(rig.scale(), 5) << "only fighters stop it";
  EXPECT_TRUE(rig.circle->enabled());

  rig.touch(layer::kRedBody);
  EXPECT_TRUE(rig.blast->STOP);
  EXPECT_FALSE(rig.circle->enabled());
  // The size stays at 5 for kHoldSteps - 1 steps and becomes 6 on the next. The collider does not
  // come back with the growth.
  rig.m.steps(explosion::kHoldSteps - 1);
  EXPECT_EQ(rig.scale(), 5);
  rig.m.steps(1);
  EXPECT_EQ(rig.scale(), 6) << "grows again after its pause";
  EXPECT_FALSE(rig.circle->enabled());
}

TEST(Explosion, SwitchedOnAgainItStartsAfreshFromItsFirstSize) {
  BlastRig rig;
  rig.m.steps(4);
  rig.touch(layer::kBlueBody);
  rig.blast->object().setActive(false);
  rig.blast->object().setActive(true);
  EXPECT_FALSE(rig.blast->STOP);
  EXPECT_TRUE(rig.circle->enabled());
  // The first step gives taille, 2, rather than carrying on from the old size of 5.
  rig.m.steps(1);
  EXPECT_EQ(rig.scale(), 2);
}

}  // namespace
}  // namespace qv

/*
 * Checks a bomb from throw to blast, and the reuse of that blast. A DestroyerManager on each of
 * the two objects counts steps and switches it off at timeToDesactive; when the bomb's fuse ends,
 * the blast appears in its place, grows step by step and shows its flash. The rig wires these
 * parts by hand, so a test can step the match, move the fuse's count or pass in a contact of its
 * choice.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "fighter/destroyer_manager.h"
#include "tests/support/match.h"
#include "weapons/blast_effecter.h"
#include "weapons/bomb_blast_manager.h"
#include "weapons/explosion.h"

namespace qv {
namespace {

// A bomb with a 150-step fuse and its pooled blast (10 steps, with its flash).
struct BombRig {
  GameObject* bomb = nullptr;
  GameObject* blast = nullptr;
  GameObject* flash = nullptr;
  DestroyerManager* fuse = nullptr;
  test::Match m{[this](Engine& e, GameManager&) {
    e.physics().setGravity({0, 0});
    blast = &e.create("Blast");
    // Kinematic with a trigger collider: the blast can report overlaps but neither pushes bodies
    // nor is pushed by them.
    blast->add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
    blast->add<CircleCollider2D>(0.5f).setTrigger(true);
    blast->add<explosion>().taille = 1;
    blast->add<DestroyerManager>().timeToDesactive = 10;
    flash = &e.create("Flash", blast);
    flash->setActive(false);
    blast->add<BlastEffecter>().Effet = flash;
    // Bomb and blast both start switched off, as in a pool: throwAt switches on the bomb, and the
    // end of its fuse the blast.
    blast->setActive(false);
    bomb = &e.create("Bomb");
    bomb->add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.3f});
    bomb->add<CircleCollider2D>(0.3f);
    fuse = &bomb->add<DestroyerManager>();
    fuse->timeToDesactive = 150;
    bomb->add<BombBlastManager>().Explosion = blast;
    bomb->setActive(false);
  }};
  void throwAt(Vec2 at) {
    bomb->setPosition({at, 0});
    bomb->setActive(true);
  }
  void touch(int layer, const char* tag) {
    GameObject& other = m.engine.create("Other");
    other.setLayer(layer);
    other.setTag(tag);
    Collision contact;
    contact.object = &other;
    bomb->get<BombBlastManager>()->onCollisionEnter(contact);
  }
};

TEST(BombBlast, AnyContactButTheGroundTriplesTheFuseCount) {
  struct Case {
    int layer;
    const char* tag;
    int after;
  };
  // The exemption needs both the ground layer and the tag "sol"; with just one of them the count
  // still triples. Going from 40 to 120 leaves 30 steps of the 150-step fuse instead of 110.
  for (Case c : {Case{layer::kGround, "sol", 40}, Case{layer::kRedBody, "membre", 120},
                 Case{layer::kGround, "mur", 120}, Case{layer::kDefault, "sol", 120}}) {
    BombRig rig;
    rig.throwAt({});
    rig.m.steps(40);
    rig.touch(c.layer, c.tag);
    EXPECT_EQ(rig.fuse->time, c.after) << c.layer << " " << c.tag;
  }
}

TEST(BombBlast, TheBombGoesOffWhereItIsWhenItsFuseEnds) {
  BombRig rig;
  rig.throwAt({3, 1});
  rig.m.steps(149);
  EXPECT_FALSE(rig.blast->activeSelf());
  rig.m.steps(1);
  EXPECT_FALSE(rig.bomb->activeSelf());
  ASSERT_TRUE(rig.blast->activeSelf());
  EXPECT_TRUE(rig.flash->activeSelf()) << "the flash plays with the blast";
  EXPECT_LT((rig.blast->position().xy() - Vec2{3, 1}).length(), 0.01f);
  rig.m.steps(10);
  EXPECT_FALSE(rig.blast->activeSelf()) << "the blast's own timer ends it";
}

// The blast is pooled: the second bomb's is the same as the first's, even after the first held on a fighter.
TEST(BombBlast, TheSecondBombsBlastIsTheSameAsTheFirsts) {
  BombRig rig;
  // Throws the bomb and returns the blast's x scale after each of the four steps that follow its
  // appearance.
  auto blastSizes = [&] {
    std::vector<float> sizes;
    rig.throwAt({});
    // Skips to 149 of the fuse's 150 steps, so the blast comes almost at once.
    rig.fuse->time = 149;
    while (!rig.blast->activeSelf()) rig.m.steps(1);
    for (int i = 0; i < 4; ++i) {
      rig.m.steps(1);
      sizes.push_back(rig.blast->localScale().x);
    }
    // Checked in both runs, because the second follows a blast that had stopped on a fighter, and
    // a collider left off would then touch nothing.
    EXPECT_TRUE(rig.blast->get<CircleCollider2D>()->enabled());
    return sizes;
  };
  std::vector<float> first = blastSizes();
  GameObject& fighter = rig.m.engine.create("Part");
  fighter.setLayer(layer::kBlueBody);
  rig.blast->get<explosion>()->onTriggerEnter(fighter.add<CircleCollider2D>());
  EXPECT_TRUE(rig.blast->get<explosion>()->STOP);
  while (rig.blast->activeSelf()) rig.m.steps(1);
  // The blast had to be switched off first: blastSizes takes an active blast for the new one and
  // would have measured the tail of the old.
  EXPECT_EQ(blastSizes(), first);
  EXPECT_EQ(first, (std::vector<float>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace qv

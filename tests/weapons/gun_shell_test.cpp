/*
 * Checks how a shell that strikes a fighter takes hold of its two weak points and later gives them
 * back. The rig builds a small fighter in empty space and calls the shell's collision handler
 * directly, so no real contact is needed. The stun then runs on the match's steps, and the tests
 * read the drag, the balance and the shell's counter to see when it starts and ends.
 */
#include "weapons/gun_shell.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "fighter/equilibre.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"

namespace qv {
namespace {

using test::addBodyPart;
using test::addFloatingBody;

// A Red fighter of two weak points (each with its balance) and a limb, and a shell.
struct ShellRig {
  // These pointers must stay declared before the match: its setup lambda fills them during
  // construction, and initialisers that ran later would reset them to null.
  GunShell* shell = nullptr;
  GameObject* limb = nullptr;
  Rigidbody2D* torso[2] = {};
  test::Match m{[this](Engine& e, GameManager&) {
    e.physics().setGravity({0, 0});
    GameObject& fighter = test::addFighterRoot(e, FighterSide::Red);
    for (int i = 0; i < 2; ++i) {
      GameObject& part = addBodyPart(e, &fighter, i ? "Corps 2 d" : "Corps d", FighterSide::Red, "pointfaible");
      torso[i] = &addFloatingBody(part, {static_cast<float>(i), 0});
      // This drag differs from kHoldDrag, so the tests can tell a restored value from the held
      // one.
      torso[i]->setLinearDrag(0.25f);
      part.add<Equilibre>();
    }
    limb = &addBodyPart(e, &fighter, "bras 2 (3)", FighterSide::Red, "membre");
    addFloatingBody(*limb, {3, 0});
    GameObject& o = e.create("Shell");
    o.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.1f});
    shell = &o.add<GunShell>();
  }};
  // Only the struck object is filled in; the rest of the contact keeps its defaults.
  void touch(GameObject& other) {
    Collision contact;
    contact.object = &other;
    shell->onCollisionEnter(contact);
  }
  bool balanced(int i) const { return torso[i]->object().get<Equilibre>()->enabled(); }
};

TEST(GunShell, StrikingAFighterHoldsAndTwistsItsWeakPointsFor39StepsThenLetsGo) {
  ShellRig rig;
  rig.touch(*rig.limb);
  ASSERT_TRUE(rig.shell->Etat);
  EXPECT_EQ(rig.shell->Corps1.get(), rig.torso[0]);
  EXPECT_EQ(rig.shell->Corps2.get(), rig.torso[1]);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(rig.torso[i]->linearDrag(), GunShell::kHoldDrag);
    EXPECT_FALSE(rig.balanced(i));
  }
  // The steps add up to kStunSteps - 1: with the 39 of the test's name, 38 pass with the shell
  // still active and one more ends the stun.
  rig.m.steps(GunShell::kStunSteps - 2);
  EXPECT_TRUE(rig.shell->object().activeSelf());
  EXPECT_GT(std::abs(rig.torso[0]->angularVelocity()), 10) << "twisted";
  rig.m.steps(1);
  EXPECT_FALSE(rig.shell->object().activeSelf());
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(rig.torso[i]->linearDrag(), 0.25f) << "its own drag back";
    EXPECT_TRUE(rig.balanced(i));
  }
  EXPECT_FALSE(rig.shell->Corps1);
}

TEST(GunShell, IgnoresAnythingButAFighterAndFurtherContactsWhileStunning) {
  ShellRig rig;
  GameObject& ground = rig.m.engine.create("Ground");
  ground.setLayer(10);
  rig.touch(ground);
  EXPECT_FALSE(rig.shell->Etat);
  rig.touch(*rig.limb);
  rig.m.steps(10);
  rig.touch(*rig.limb);
  // The counter loses one per step, so ten steps after the first touch it reads ten less; a
  // restart would put it back at kStunSteps.
  EXPECT_EQ(rig.shell->timeDisapear, GunShell::kStunSteps - 10) << "the stun is not restarted";
}

TEST(GunShell, SwitchedOffEarlyItLetsGoAtOnce) {
  ShellRig rig;
  rig.touch(*rig.limb);
  rig.m.steps(5);
  // No step runs after this, so the release has to happen in the switching off itself.
  rig.shell->object().setActive(false);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(rig.torso[i]->linearDrag(), 0.25f);
    EXPECT_TRUE(rig.balanced(i));
  }
  EXPECT_FALSE(rig.shell->Etat);
  EXPECT_EQ(rig.shell->timeDisapear, 0);
}

}  // namespace
}  // namespace qv

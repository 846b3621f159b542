#include "weapons/grappin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::WeaponRig;

struct HookRig {
  WeaponRig rig{3};
  grappin& hook = rig.weapon<grappin>();

  HookRig() { rig.pastStartLock(); }
  GameObject& flying() { return hook.object(); }
  // A static block `tag`ged on `layer`, centred `ahead` units to the right of the hand.
  GameObject& block(const char* tag, int layer, float ahead) {
    GameObject& o = rig.m.engine.create("Block");
    o.setTag(tag);
    o.setLayer(layer);
    o.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Static});
    o.add<BoxCollider2D>(Vec2{0.5f, 6});
    o.setPosition({rig.hand->position().x + ahead, rig.hand->position().y, 0});
    return o;
  }
  void fireRight() { rig.flick({0.25f, 0}, 2); }
};

TEST(Grappin, AShotAtNothingComesBackFiftyNineStepsLater) {
  HookRig h;
  h.fireRight();
  EXPECT_FALSE(h.hook.isGrab);
  EXPECT_EQ(h.rig.sounds.count("hook"), 1);
  EXPECT_TRUE(h.hook.filDuGrappin->activeSelf()) << "the rope is out";
  EXPECT_FALSE(h.hook.GrabStatic->get<Collider2D>()->enabled()) << "the held hook is gone from the hand";
  EXPECT_GT(h.hook.rb->velocity().x, 20) << "fired along the aim";
  EXPECT_EQ(h.hook.timeGrab, grappin::kShotTime - 1);
  h.rig.m.steps(57);
  EXPECT_FALSE(h.hook.isGrab);
  h.rig.m.steps(1);
  EXPECT_TRUE(h.hook.isGrab) << "back 59 steps after the shot";
  EXPECT_FALSE(h.hook.filDuGrappin->activeSelf());
  EXPECT_TRUE(h.hook.GrabStatic->get<Collider2D>()->enabled());
  EXPECT_FALSE(h.flying().get<Collider2D>()->enabled());
  EXPECT_EQ(h.hook.rb->constraints(), freeze::kAll);
}

// The anchoring surfaces by tag and by layer; an untagged one sends the hook back at once, except an
// anchor ring (untagged on the anchors' layer), which holds it.
TEST(Grappin, WhatTheHookStrikesDecidesWhetherItAnchors) {
  struct Case {
    const char* tag;
    int layer;
    bool anchors;
  };
  const Case cases[] = {
      {"mur", layer::kGround, true},        {"sol", layer::kGround, true},
      {"rebond", layer::kGround, true},     {"Untagged", layer::kAnchors, true},
      {"membre", layer::kRedBody, true},    {"Untagged", layer::kDefault, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " on layer " + std::to_string(c.layer));
    HookRig h;
    h.block(c.tag, c.layer, 6);
    h.rig.m.steps(1);
    h.fireRight();
    int steps = 0;
    while (!h.hook.anchored() && !h.hook.isGrab && steps++ < 30) h.rig.m.steps(1);
    EXPECT_EQ(h.hook.anchored(), c.anchors);
    if (c.anchors) {
      EXPECT_EQ(h.hook.timeGrab, grappin::kAnchorTime);
      EXPECT_FLOAT_EQ(h.hook.rb->linearDrag(), grappin::kAnchoredDrag);
      EXPECT_EQ(h.hook.GrabCount % 100, 0) << "the distance rounded, in hundreds";
    } else {
      EXPECT_TRUE(h.hook.isGrab) << "sent back at once";
    }
  }
}

// Anchored, the hand is hauled toward the hook until it is within 2 units, and the hook comes back.
TEST(Grappin, AnAnchoredHookHaulsTheHandUntilItIsNear) {
  HookRig h;
  h.block("mur", layer::kGround, 8);
  h.rig.m.steps(1);
  float start = h.rig.hand->position().x;
  h.fireRight();
  int steps = 0;
  while (!h.hook.anchored() && steps++ < 30) h.rig.m.steps(1);
  ASSERT_TRUE(h.hook.anchored());
  int count = h.hook.GrabCount;
  EXPECT_EQ(count, static_cast<int>(std::nearbyint(h.hook.Distance)) * 100);
  h.rig.m.steps(20);
  EXPECT_GT(h.rig.hand->position().x, start + 1) << "hauled toward the wall";
  while (!h.hook.isGrab && steps++ < 400) h.rig.m.steps(1);
  EXPECT_TRUE(h.hook.isGrab);
  EXPECT_LT(h.hook.Distance, grappin::kRetractDistance + 0.5f) << "it came back by distance, before its timer";
}

// A weapon switched off with the hook out (its fighter knocked out) leaves no hook or rope behind.
TEST(Grappin, AHookOutComesBackWhenTheWeaponIsSwitchedOff) {
  HookRig h;
  h.fireRight();
  ASSERT_FALSE(h.hook.isGrab);
  h.hook.setEnabled(false);
  EXPECT_TRUE(h.hook.isGrab);
  EXPECT_FALSE(h.hook.filDuGrappin->activeSelf());
  EXPECT_FALSE(h.flying().get<Collider2D>()->enabled());
}

// A second flick while the hook is out stays pending: a hook back by its timer drops it and stops dead.
TEST(Grappin, ASecondFlickWhileOutIsDroppedWhenTheTimerBringsTheHookBack) {
  HookRig h;
  h.fireRight();
  h.rig.m.steps(5);
  h.rig.flick({0, 0.25f}, 2);
  EXPECT_TRUE(h.hook.directionChosen) << "pending while the hook is out";
  EXPECT_EQ(h.rig.sounds.count("hook"), 1);
  h.rig.m.steps(60);
  EXPECT_TRUE(h.hook.isGrab);
  EXPECT_FALSE(h.hook.directionChosen);
  EXPECT_EQ(h.rig.sounds.count("hook"), 1) << "not fired again";
}

}  // namespace
}  // namespace qv

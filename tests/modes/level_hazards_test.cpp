/*
 * Exercises level props that react to touch: a wall worn down by weapons, a mine, a crate that
 * turns into another object, and a building block that is let go. Course runs a Match and makes
 * objects with a chosen tag and layer; Toucher wraps one in a Collision, which the tests hand
 * straight to a prop's onCollisionEnter. Steps in between let the props' timers run.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/visual_state.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "modes/level_hazards.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// A contact from an object of `tag` on `layer`.
struct Toucher {
  // Not owned: the Match's engine holds the object, so a Toucher must not outlive its Course.
  GameObject* object;
  Collision contact() const {
    Collision c;
    c.object = object;
    return c;
  }
};

struct Course {
  test::Match m{[](Engine&, GameManager&) {}};
  Toucher make(const char* name, const char* tag, int layer) {
    GameObject& o = m.engine.create(name);
    // An empty tag leaves the object with the tag it was created with.
    if (*tag) o.setTag(tag);
    o.setLayer(layer);
    return {&o};
  }
};

TEST(LevelHazards, AWallBreaksOnTheSeventeenthBlowAndDarkensOnTheWay) {
  Course c;
  GameObject& wall = c.m.engine.create("Breakable Wall");
  wall.add<BoxCollider2D>(Vec2{1.5f, 6});
  wall.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{1.5f, 6}, Color{1, 1, 1, 1});
  auto& blocker = wall.add<BlockerController>();
  blocker.AppBlock = &wall;
  blocker.Block = false;
  // A tint other than white shows that the damage scales the wall's own colour and doesn't replace
  // it.
  setTint(wall, {0.8f, 0.6f, 0.4f, 1});
  c.m.steps(1);
  Toucher blade = c.make("Sword2", "arme", layer::kRedWeapon);
  Toucher body = c.make("Corps", "pointfaible", layer::kBlueBody);
  blocker.onCollisionEnter(body.contact());
  EXPECT_FLOAT_EQ(blocker.Hp, 1) << "only weapons wear it";
  // A blow costs 0.06: sixteen take 0.96 off the starting 1, and the seventeenth carries Hp below
  // zero.
  for (int blow = 1; blow <= 16; ++blow) blocker.onCollisionEnter(blade.contact());
  EXPECT_TRUE(wall.activeSelf()) << "16 blows leave 0.04";
  EXPECT_NEAR(tintColor(wall).r, 0.8f * 0.04f, 1e-4f);
  blocker.onCollisionEnter(blade.contact());
  EXPECT_FALSE(wall.activeSelf());
}

TEST(LevelHazards, AMineGoesOffThreeStepsAfterABodyOrAWeaponTouchesItNeverTheGround) {
  struct Case {
    const char* tag;
    int layer;
    bool blows;
  };
  const Case cases[] = {{"sol", layer::kGround, false},
                        {"", layer::kDefault, false},
                        {"membre", layer::kBlueBody, true},
                        {"membre", layer::kRedBody, true},
                        {"arme", layer::kBlueWeapon, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.tag) + " on layer " + std::to_string(k.layer));
    Course c;
    GameObject& mine = c.m.engine.create("Mine");
    mine.setPosition({12, 0, 0});
    GameObject& blast = c.m.engine.create("Blast");
    blast.setActive(false);
    auto& trap = mine.add<TrapController>();
    trap.Explose = &blast;
    c.m.steps(1);
    trap.onCollisionEnter(c.make("Other", k.tag, k.layer).contact());
    EXPECT_EQ(trap.Etat, k.blows);
    // The contact sets Etat at once, but the blast waits: after two steps the mine still stands,
    // and the third swaps it for Explose at the mine's place.
    c.m.steps(2);
    EXPECT_TRUE(mine.activeSelf());
    c.m.steps(1);
    EXPECT_EQ(mine.activeSelf(), !k.blows);
    EXPECT_EQ(blast.activeSelf(), k.blows);
    if (k.blows) {
      EXPECT_EQ(blast.position().x, 12);
    }
  }
}

TEST(LevelHazards, ACrateTurnsIntoItsObjectAfterThirtyStepsOrAtATouchAndABuildingFallsWhenTouched) {
  for (bool touched : {false, true}) {
    SCOPED_TRACE(touched ? "touched" : "left alone");
    Course c;
    GameObject& crate = c.m.engine.create("Surprise Crate");
    crate.setPosition({5, 1, 0});
    GameObject& inside = c.m.engine.create("Mine");
    inside.setActive(false);
    crate.add<AppTimerController>().ObjectApparaitre = &inside;
    // Left alone, the crate holds for 29 steps and turns on the 30th; the touched one gets a
    // single step, far short of the timer, so the touch itself must turn it.
    c.m.steps(touched ? 1 : 29);
    EXPECT_TRUE(crate.activeSelf());
    if (touched) crate.get<AppTimerController>()->onCollisionEnter({});
    else c.m.steps(1);
    EXPECT_FALSE(crate.activeSelf());
    EXPECT_TRUE(inside.activeSelf());
    EXPECT_EQ(inside.position().x, 5);
  }
  Course c;
  GameObject& block = c.m.engine.create("Building Block");
  Rigidbody2D::Settings kinematic;
  kinematic.type = BodyType::Kinematic;
  block.add<Rigidbody2D>(kinematic);
  auto& building = block.add<ForMapBatimenty>();
  c.m.steps(1);
  // A kinematic body ignores gravity, so the block hangs in place until a touch ends that state.
  building.onCollisionEnter({});
  EXPECT_FALSE(block.body()->isKinematic());
}

}  // namespace
}  // namespace qv

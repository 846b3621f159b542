// The ragdoll's small companions: colours and looks, going limp, finding parts, growing, mirroring.
#include <gtest/gtest.h>

#include "../engine/test_support.h"
#include "content/fighter_template.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "engine/scene/sprite.h"
#include "fighter/colide_reset_jump.h"
#include "fighter/distance_correction.h"
#include "fighter/fighter_lookup.h"
#include "fighter/player_direction.h"
#include "fighter/propulseur_position.h"
#include "fighter/skin_orientation.h"
#include "fighter/to_get_all_joints.h"

namespace qv {
namespace {

// Whatever the test builds, in a scene of its own.
struct Scene {
  Engine engine;
  test::LogCapture log;
  explicit Scene(const std::function<void(Engine&)>& build) {
    // Static state outlives an engine, so it is cleared both before the scene is built and when
    // the fixture goes.
    Engine::resetStatics();
    engine.addScene("s", [build](Engine& e) {
      // Gravity goes first, so whatever the test builds stays where it was put unless its own
      // components move it.
      e.physics().setGravity({0, 0});
      build(e);
    });
    engine.loadScene(0);
    engine.runFrame(0);
  }
  ~Scene() { Engine::resetStatics(); }
  // Reaches switched-off objects too, such as the inactive partner below. The name must exist,
  // since front() on an empty result is undefined; among several of one name the first is
  // returned.
  GameObject& object(const char* name) { return *engine.findAll(name).front(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
};

// The component must be a SpriteRenderer: for another type the cast yields null, which is
// dereferenced here.
Color spriteColor(const Ref<Component>& c) { return dynamic_cast<SpriteRenderer*>(c.get())->color(); }

TEST(FighterParts, SkinColoursComeFromTheTableAndAnIndexOutsideItKeepsTheColour) {
  Scene s([](Engine& e) { e.spawn(fighterTemplate(FighterSide::Red, {})); });
  auto& joints = *s.object("Perso 2").get<ToGetAllJoints>();
  ASSERT_EQ(joints.bodySprite.size(), 15u) << "13 bodies, the feet drawn apart";
  joints.clrChange(4);
  for (auto& sprite : joints.bodySprite) EXPECT_EQ(spriteColor(sprite), (Color{0, 1, 1, 1}));
  // 15 lies outside the table, so the colour set by index 4 has to survive.
  joints.clrChange(15);
  for (auto& sprite : joints.bodySprite) EXPECT_EQ(spriteColor(sprite), (Color{0, 1, 1, 1}));
  EXPECT_EQ(ToGetAllJoints::kSkinColors[5], ToGetAllJoints::kSkinColors[6]);
}

TEST(FighterParts, EnemyLooksShowOneAtATimeAndThePartnerDrawsItsOwn) {
  Scene s([](Engine& e) {
    GameObject& partner = e.create("PersoDouble");
    // Switched off while its looks are added, so the draw happens at the activation below, after
    // the random source has been seeded.
    partner.setActive(false);
    auto& joints = partner.add<ToGetAllJoints>();
    for (int i = 0; i < 31; ++i) joints.skinsOfEnemies.push_back(&e.create("Look", &partner));
  });
  GameObject& partner = s.object("PersoDouble");
  gameRandom().reseed(5);
  partner.setActive(true);
  int shown = 0;
  for (auto& look : partner.get<ToGetAllJoints>()->skinsOfEnemies) shown += look->activeSelf();
  EXPECT_EQ(shown, 1);
  // The 31 looks have the indices 0 to 30, so 31 is the first one past the end and gets a log line
  // instead of a look.
  partner.get<ToGetAllJoints>()->SkinEnemiesChange(31);
  EXPECT_TRUE(s.log.contains("no enemy look 31"));
}

TEST(FighterParts, GoingLimpDropsEveryJointAndColliderAndStopsTheBodies) {
  Scene s([](Engine& e) { e.spawn(fighterTemplate(FighterSide::Blue, {})); });
  s.steps(1);
  GameObject& fighter = s.object("Perso");
  // Gives the torso some speed, so that the zero velocity at the end proves it was stopped.
  fighter.findInChildren("Corps")->body()->setVelocity({3, 3});
  fighter.get<ToGetAllJoints>()->forGetJoints();
  auto& joints = *fighter.get<ToGetAllJoints>();
  // 12 hinges for 13 bodies, as in a tree where each part but the root hangs on one other.
  EXPECT_EQ(joints.hingeJoints.size(), 12u);
  EXPECT_EQ(joints.rigidBody.size(), 13u);
  for (auto& j : joints.hingeJoints) EXPECT_FALSE(j->enabled());
  for (auto& c : joints.boxcollider) EXPECT_FALSE(c->enabled());
  for (auto& c : joints.circlecollider) EXPECT_FALSE(c->enabled());
  EXPECT_EQ(fighter.findInChildren("Corps")->body()->velocity(), Vec2{});
}

TEST(FighterParts, NamesFromInsideAFighterResolveToItsOwnParts) {
  Scene s([](Engine& e) {
    e.spawn(fighterTemplate(FighterSide::Red, {}), {6, 0, 0}, 0);
    GameObject& enemy = e.spawn(fighterTemplate(FighterSide::Red, {}), {20, 0, 0}, 0);
    // Both fighters come from the same template, so their parts share names; the root's name is
    // what tells them apart.
    enemy.setName("PersoDoubles");
  });
  GameObject& enemyHand = *s.object("PersoDoubles").findInChildren("bout2");
  EXPECT_EQ(fighterRoot(enemyHand), &s.object("PersoDoubles"));
  EXPECT_EQ(findFromFighter(enemyHand, "Corps d"), s.object("PersoDoubles").findInChildren("Corps d"));
  GameObject& outsider = s.engine.create("Camera man");
  // An object outside both fighters has no root of its own to search, and the name resolves to the
  // part of Perso 2.
  EXPECT_EQ(findFromFighter(outsider, "Corps d"), s.object("Perso 2").findInChildren("Corps d"));
}

TEST(FighterParts, APartPutsItselfBackWhereItWasWhenSwitchedOff) {
  Scene s([](Engine& e) {
    GameObject& o = e.create("Part");
    o.setPositionAndRotation({1, 2, 0}, 30);
    o.add<DistanceCorrection>();
  });
  GameObject& part = s.object("Part");
  part.setPositionAndRotation({5, -3, 0}, -60);
  part.setActive(false);
  // The pose it had when the scene was built comes back, not the one set just before the
  // switch-off.
  EXPECT_EQ(part.position(), (Vec3{1, 2, 0}));
  EXPECT_NEAR(part.rotation(), 30, 1e-4);
}

TEST(FighterParts, APlacedObjectRisesOutOfTheGroundFor199StepsOnly) {
  Scene s([](Engine& e) {
    GameObject& floor = e.create("Floor");
    floor.setTag("sol");
    // Tall enough that the object is still inside after its whole rise: 199 * 0.5 = 99.5, while
    // the floor reaches at least 500 above its centre.
    floor.add<BoxCollider2D>(Vec2{100, 1000});
    GameObject& o = e.create("Placed");
    Rigidbody2D::Settings floating;
    floating.gravityScale = 0;
    o.add<Rigidbody2D>(floating);
    // As a trigger it overlaps the floor without being pushed out by the solver, and with no
    // gravity its rise comes from the component alone.
    o.add<BoxCollider2D>(Vec2{0.5f, 0.5f}).setTrigger(true);
    o.add<PropulseurPosition>();
  });
  GameObject& placed = s.object("Placed");
  s.steps(250);
  float risen = placed.position().y;
  // Half a unit a step while its count lasts (the first step is the entry, not a stay).
  EXPECT_GE(risen, 0.5f * 198);
  EXPECT_LE(risen, 0.5f * 199);
  s.steps(50);
  // Exact equality: once the count has run out the object must not drift at all, although it still
  // overlaps the floor.
  EXPECT_EQ(placed.position().y, risen);
}

TEST(FighterParts, ThePickupEnlargesTheFirstFighterThatTouchesIt) {
  Scene s([](Engine& e) {
    e.spawn(fighterTemplate(FighterSide::Red, {}));
    GameObject& pickup = e.create("Pickup");
    pickup.add<ColideResetJump>();
  });
  auto& pickup = *s.object("Pickup").get<ColideResetJump>();
  GameObject& redHead = s.object("Tete (3)");
  Collider2D& headCollider = *redHead.get<Collider2D>();
  // Touching with the head is enough to enlarge the torso, so the pickup acts on the whole fighter
  // and not on the part it met.
  pickup.onTriggerEnter(headCollider);
  EXPECT_FALSE(pickup.object().activeSelf());
  EXPECT_NEAR(s.object("Corps d").localScale().x, 1.3f, 1e-5);
  EXPECT_EQ(s.object("Corps d").localScale().z, 1);
  // The handler is called by hand although the pickup is already off. A second enlargement would
  // show as 1.3 * 1.3 = 1.69.
  pickup.onTriggerEnter(headCollider);
  EXPECT_NEAR(s.object("Corps d").localScale().x, 1.3f, 1e-5) << "only once";
}

TEST(FighterParts, AnAccessoryFacesWhereTheArmPoints) {
  Scene s([](Engine& e) {
    GameObject& hand = e.create("bout2");
    // Switched off so that the controller does not overwrite the directions the test writes into
    // it.
    hand.add<PlayerDirection>().setEnabled(false);
    GameObject& hat = e.create("Hat");
    hat.add<SpriteRenderer>();
    auto& turn = hat.add<SkinOrientation>();
    turn.dir = hand.get<PlayerDirection>();
    turn.orientation = -1;
  });
  auto& turn = *s.object("Hat").get<SkinOrientation>();
  auto& arm = *s.object("bout2").get<PlayerDirection>();
  auto& sprite = *s.object("Hat").get<SpriteRenderer>();
  arm.direction = {-1, 0};
  // Called directly, so the test need not wait for the repeating check.
  turn.inclineTime();
  EXPECT_FALSE(sprite.flipX);
  arm.direction = {};
  turn.inclineTime();
  EXPECT_FALSE(sprite.flipX) << "a stick at rest keeps the last direction";
  arm.direction = {0, 1};
  turn.inclineTime();
  // With orientation -1 a direction to the left leaves the sprite unflipped, and an x of 0 counts
  // as the other side.
  EXPECT_TRUE(sprite.flipX) << "straight up mirrors it";
  s.steps(35);  // 0.7 s: the repeating check has run
  EXPECT_TRUE(turn.isInvoking("inclineTime"));
}

}  // namespace
}  // namespace qv

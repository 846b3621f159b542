/*
 * Builds scenes and fighters in an engine with no window and checks what comes out: body parts and
 * their layers, the collision matrix, the names the fight scene must hold, the log line for a
 * missing object, the trace probes and the splash title's width. A test either makes a bare Engine
 * and puts in only what it needs, or takes a ready Duel and steps it before reading. Screen size
 * and the engine's statics outlive a single Engine, so the splash test clears and restores them
 * around its loop.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../engine/test_support.h"
#include "tests/support/duel_scene.h"
#include "content/fighter_template.h"
#include "content/layers.h"
#include "content/scenes.h"
#include "core/game_probe.h"
#include "engine/physics/physics_world.h"
#include "engine/render/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/text_label.h"
#include "fighter/fighter_probes.h"

namespace qv {
namespace {

TEST(Content, TheFighterIsThirteenFlatBodiesOnItsSidesLayerWithItsNames) {
  for (FighterSide side : {FighterSide::Blue, FighterSide::Red}) {
    SCOPED_TRACE(side == FighterSide::Blue ? "Blue" : "Red");
    Engine engine;
    test::LogCapture log;
    GameObject* root = nullptr;
    // The builder only records how to fill the scene; root is set when the scene is built, so it
    // must not be read before the load and the first frame below.
    engine.addScene("s", [&](Engine& e) { root = &e.spawn(fighterTemplate(side, {})); });
    engine.loadScene(0);
    engine.runFrame(0);
    const FighterNames& names = fighterNames(side);
    EXPECT_EQ(root->name(), names.root);
    int bodies = 0;
    for (GameObject* part : root->children()) {
      // Children without a body and kinematic ones are skipped, so the count covers just the parts
      // that physics moves. The same 13 parts are looked up by name further down.
      if (!part->body() || part->body()->isKinematic()) continue;
      ++bodies;
      EXPECT_EQ(part->layer(), side == FighterSide::Blue ? layer::kBlueBody : layer::kRedBody) << part->name();
    }
    EXPECT_EQ(bodies, 13);
    for (const char* name : {names.head, names.upperTorso, names.lowerTorso, names.thigh1, names.thigh2, names.shin1,
                             names.shin2, names.upperArm, names.forearm, names.hand, names.otherUpperArm,
                             names.otherForearm, names.otherHand}) {
      GameObject* part = root->findInChildren(name);
      ASSERT_NE(part, nullptr) << name;
      // Finding the part by name does not show where it hangs; the parent check is what proves the
      // body is flat rather than a chain of nested limbs.
      EXPECT_EQ(part->parent(), root) << name << " must be a direct child of the fighter";
    }
    EXPECT_TRUE(root->findInChildren(names.head)->compareTag("tete"));
    EXPECT_TRUE(root->findInChildren(names.hand)->compareTag(side == FighterSide::Blue ? "blue" : "red"));
    // The thigh's hinge stops at set angles while the weapon side's forearm turns freely, so both
    // settings are pinned here.
    EXPECT_TRUE(root->findInChildren(names.thigh1)->get<HingeJoint2D>()->useLimits());
    EXPECT_FALSE(root->findInChildren(names.forearm)->get<HingeJoint2D>()->useLimits());
    GameObject* shield = root->findInChildren("Shield");
    ASSERT_NE(shield, nullptr);
    // The shield exists from the start but switched off, and the lookup by name still finds it
    // while it is inactive.
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_EQ(shield->layer(), layer::shield(side == FighterSide::Red));
  }
}

TEST(Content, TheCollisionMatrixKeepsAFightersPartsApartAndWeaponsOffTheFloor) {
  Engine engine;
  applyCollisionMatrix(engine.physics());
  // Two layer numbers and whether they must touch. Some rows pin a one-sided rule: 21 meets 12 but
  // not 9, while 22 meets 9 but not 12.
  struct Pair {
    int a, b;
    bool collide;
  } pairs[] = {
      {8, 8, false},   {11, 11, false}, {8, 9, false},  {11, 12, false}, {8, 10, true},  {11, 10, true},
      {8, 11, true},   {9, 11, true},   {8, 12, true},  {9, 12, true},   {9, 10, false}, {12, 10, false},
      {18, 10, true},  {19, 10, true},  {20, 10, true}, {20, 8, false},  {20, 0, true},  {16, 8, false},
      {16, 9, true},   {0, 0, true},    {0, 11, true},  {21, 9, false}, {21, 12, true},  {22, 9, true},
      {22, 12, false}, {21, 19, true},  {22, 18, true}, {21, 8, false},  {22, 11, false},
  };
  for (const Pair& p : pairs) {
    // Each pair is asked both ways round, so a matrix filled in for one order only, such as 20
    // with 10 but not 10 with 20, fails.
    EXPECT_EQ(engine.physics().layersCollide(p.a, p.b), p.collide) << p.a << " - " << p.b;
    EXPECT_EQ(engine.physics().layersCollide(p.b, p.a), p.collide) << p.b << " - " << p.a;
  }
}

TEST(Content, TheFightSceneHoldsEveryObjectTheGameLooksUpByName) {
  test::Duel duel;
  duel.steps(1);  // the set-up places the arena when it starts
  for (const char* name : {"Main Camera", "SoundEffect", "GameSetup", "Perso", "Perso 2", "Corps", "Corps 2", "Corps d",
                           "Corps 2 d", "Tete", "Tete (3)", "bout", "bout2", "bras 2", "main 2", "bras 2 (3)",
                           "main 2d", "Left Joystick", "Right Joystick", arenaFor(test::kTestGroundMap).name}) {
    // Exactly one is required: zero means a lookup finds nothing, and two would leave it unclear
    // which object a lookup by name returns.
    EXPECT_EQ(duel.engine.findAll(name).size(), 1u) << name;
  }
  EXPECT_EQ(duel.engine.targetFrameRate(), 60);
}

TEST(Content, AMissingObjectIsNamedWhenTheSceneIsBuilt) {
  Engine engine;
  test::LogCapture log;
  engine.create("Main Camera");
  // One of the two names exists, so the count of missing ones is 1. The log must name that one and
  // stay silent about the camera.
  EXPECT_EQ(reportMissingObjects(engine, "duel", {"Main Camera", "SoundEffect"}), 1);
  EXPECT_TRUE(log.contains("scene \"duel\" has no \"SoundEffect\""));
  EXPECT_FALSE(log.contains("no \"Main Camera\""));
}

TEST(Content, TheTraceShowsTheChoicesTheFightersAndTheSticks) {
  test::Duel duel;
  duel.settle();
  // The stick is set after the duel has settled and is followed by one step, so the probes below
  // read a state that has seen the push. 0.25 has an exact float value, which lets the trace be
  // compared with ==.
  duel.leftStick().inputVector = {0.25f, 0, 0};
  duel.steps(1);
  auto gm = gameManagerProbe(duel.engine);
  EXPECT_EQ(gm["OnePlayer"], false);
  EXPECT_EQ(gm["map"], 0);  // the test duel's field
  EXPECT_EQ(gm["TransitionTimerFight"], 0);

  auto fighters = fightersProbe(duel.engine);
  ASSERT_EQ(fighters.size(), 2u);
  EXPECT_EQ(fighters[0]["name"], "Perso");
  EXPECT_EQ(fighters[1]["name"], "Perso 2");
  for (const char* key : {"active", "torso", "head", "hand", "direction", "ColTime", "AbilityControl", "shield", "legs"})
    EXPECT_TRUE(fighters[0].contains(key)) << key;
  // A push of 0.25 straight to the side shows as a direction of 1, so the trace holds the heading
  // and not the stick's strength. The second fighter's stick is untouched and gives 0.
  EXPECT_EQ(fighters[0]["direction"]["x"], 1.0);
  EXPECT_EQ(fighters[1]["direction"]["x"], 0.0);
  EXPECT_EQ(fighters[0]["legs"].size(), 2u);
  double angle = fighters[0]["torso"]["angle"];
  // The range is half open: 180 passes and -180 fails, so each heading has a single value in the
  // trace.
  EXPECT_GT(angle, -180);
  EXPECT_LE(angle, 180);

  auto sticks = joysticksProbe(duel.engine);
  ASSERT_EQ(sticks.size(), 2u);
  EXPECT_EQ(sticks[0]["name"], "Left Joystick");
  EXPECT_EQ(sticks[0]["inputVector"]["x"], 0.25);
  EXPECT_EQ(sticks[1]["IsTouching"], false);
}

// The splash's title stays whole across the screen on tall, usual and very wide windows.
TEST(Content, TheSplashTitleFitsEveryScreenShape) {
  // The size is shared by the whole process, so it is kept here and put back after the loop for
  // the tests that follow.
  const ScreenSize before = Screen::size();
  for (ScreenSize size : {ScreenSize{600, 900}, ScreenSize{1280, 720}, ScreenSize{1600, 500}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Engine::resetStatics();
    Screen::setSize(size.width, size.height);
    Engine engine;
    engine.addScene(kSplashScene, buildSplashScene);
    engine.loadScene(kSplashScene);
    engine.runFrame(0);
    Camera* camera = Camera::main(engine);
    GameObject* title = engine.find("Title");
    ASSERT_TRUE(camera && title);
    const TextLabel& label = *title->get<TextLabel>();
    // The label's height is in world units; times the camera's pixels per unit it becomes the
    // pixel size to measure at, so the width can be compared with the window's.
    float halfWidth = measureText(label.text, label.height * camera->pixelsPerUnit(), label.style).x / 2;
    float middle = camera->worldToScreen(title->position()).x;
    // Both edges are derived from the middle. In the 600 wide window a title centred at 300 fits
    // as long as its half width is at most 300.
    EXPECT_GE(middle - halfWidth, 0);
    EXPECT_LE(middle + halfWidth, size.width);
  }
  Engine::resetStatics();
  Screen::setSize(before.width, before.height);
}

}  // namespace
}  // namespace qv

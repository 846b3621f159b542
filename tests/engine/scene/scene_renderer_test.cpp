/*
 * Checks that the picture and the physics point query agree on which object is on top, and that
 * moving bodies are drawn between two step poses without being moved themselves. The sorting cases
 * draw overlapping squares offscreen, read pixels back, then step the engine and ask the physics
 * about the same spot. The blending test records poses before a step and lets a drawable probe
 * note where it was shown.
 */
#include "engine/scene/scene_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite.h"

namespace qv {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Holds what decides the sorting, strongest first: the layer, then the order within it, then z,
// where smaller is nearer.
struct Placement {
  const char* layer;
  int order;
  float z;
};

struct OverlapCase {
  const char* name;
  Placement red, blue;
  bool blueOnTop;
};

// Two overlapping squares, blue created first so creation order never decides.
class TwoSprites : public ::testing::TestWithParam<OverlapCase> {
 protected:
  TwoSprites() {
    GameObject& cam = engine.create(Camera::kMainName);
    cam.setPosition({0, 0, -10});
    cam.add<Camera>(5.0f, Color{0, 0, 0, 1}).setScreenSize(200, 100);  // 10 pixels a unit
    // Blue spans x from -1 to 3 and red from -2 to 2. They share -1 to 2, and -2 to -1 shows red
    // alone whichever is on top.
    blue = &square("Blue", {1, 0}, kBlue, GetParam().blue);
    red = &square("Red", {0, 0}, kRed, GetParam().red);
  }

  GameObject& square(const char* name, Vec2 at, Color color, Placement p) {
    GameObject& o = engine.create(name);
    o.setPosition({at, p.z});
    auto& sprite = o.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{4, 4}, color);
    sprite.setSortingLayer(p.layer);
    sprite.setOrderInLayer(p.order);
    o.add<BoxCollider2D>(Vec2{4, 4});
    return o;
  }

  Engine engine;
  // Declared after the engine it refers to, so it is destroyed first.
  SceneRenderer scene{engine};
  GameObject *red = nullptr, *blue = nullptr;
};

TEST_P(TwoSprites, TopmostWinsThePixelAndThePointQuery) {
  auto renderer = createOffscreenRenderer({200, 100});
  ASSERT_NE(renderer, nullptr);
  DrawList list;
  scene.render(list);
  renderer->beginFrame(scene.clearColor());
  renderer->submit(list);

  Color overlap = renderer->readPixel(105, 50);  // world (0.5, 0), inside both
  Color want = GetParam().blueOnTop ? kBlue : kRed;
  EXPECT_NEAR(overlap.r, want.r, 0.02);
  EXPECT_NEAR(overlap.b, want.b, 0.02);
  Color redOnly = renderer->readPixel(85, 50);  // world (-1.5, 0)
  EXPECT_NEAR(redOnly.r, 1, 0.02);
  // This pixel lies 9.5 units left of the centre, beyond both squares, so it shows the camera's
  // black clear colour.
  Color outside = renderer->readPixel(5, 5);
  EXPECT_NEAR(outside.r + outside.g + outside.b, 0, 0.02);

  engine.step();  // colliders are built at the step
  Collider2D* hit = engine.physics().overlapPoint({0.5f, 0});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->object(), GetParam().blueOnTop ? blue : red);
}

// Each case gives red's layer, order and z, then blue's. In LaterLayerWins blue has order -50
// against 50 and is further away, yet its layer puts it on top.
INSTANTIATE_TEST_SUITE_P(
    Sorting, TwoSprites,
    ::testing::Values(OverlapCase{"HigherOrderWins", {"Default", 0, 0}, {"Default", 1, 0}, true},
                      OverlapCase{"LowerOrderLoses", {"Default", 2, 0}, {"Default", 1, 0}, false},
                      // Same order: the nearer one (smaller z) is on top.
                      OverlapCase{"FurtherLoses", {"Default", 0, 0}, {"Default", 0, 1}, false},
                      OverlapCase{"NearerWins", {"Default", 0, 2}, {"Default", 0, 1}, true},
                      // A later layer beats any order.
                      OverlapCase{"LaterLayerWins", {"Default", 50, 0}, {"Foreground", -50, 5}, true},
                      OverlapCase{"EarlierLayerLoses", {"UI", 0, 0}, {"Background", 9, -5}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SceneRenderer, PointQueryLooksBelowAColliderForWhatIsDrawn) {
  Engine engine;
  SceneRenderer scene(engine);
  GameObject& limb = engine.create("Limb");
  limb.add<BoxCollider2D>(Vec2{2, 2});
  // The limb draws nothing itself. Its child's sprite at order 5 stands for it, which puts the
  // limb above the wall at order 1.
  auto& art = engine.create("Art", &limb).add<SpriteRenderer>();
  art.setOrderInLayer(5);
  GameObject& wall = engine.create("Wall");
  wall.add<BoxCollider2D>(Vec2{2, 2});
  wall.add<SpriteRenderer>().setOrderInLayer(1);
  engine.step();
  EXPECT_EQ(&engine.physics().overlapPoint({0, 0})->object(), &limb);
  // The limb's collider is still there, but with nothing drawn for it the query passes on to the
  // wall. No step is needed for the change to count.
  art.shown = false;  // a hidden sprite is not what the player sees
  EXPECT_EQ(&engine.physics().overlapPoint({0, 0})->object(), &wall);
}

// Records where its object is shown.
class Probe final : public Component, public Drawable {
 public:
  void draw(const DrawContext& context) const override { shownAt = context.objectToScreen.apply({0, 0}); }
  // Mutable because draw() is const and still has to leave its result here.
  mutable Vec2 shownAt;
};

TEST(SceneRenderer, BlendsBodiesBetweenStepsForDisplayOnly) {
  Engine engine;
  SceneRenderer scene(engine);
  GameObject& cam = engine.create(Camera::kMainName);
  cam.add<Camera>(5.0f).setScreenSize(100, 100);  // 10 pixels a unit, centre at (50, 50)
  GameObject& ball = engine.create("Ball");
  ball.add<Rigidbody2D>().setVelocity({0, 0});
  ball.add<CircleCollider2D>(0.5f);
  GameObject& mark = engine.create("Mark", &ball);
  mark.setLocalPosition({1, 0, 0});
  Probe& probe = mark.add<Probe>();
  engine.step();
  ball.body()->setVelocity({10, 0});

  // Poses must be recorded before the step, since blending runs from the recorded pose to the
  // current one.
  scene.recordPoses();
  float before = ball.position().x;
  engine.step();
  float after = ball.position().x;
  ASSERT_GT(after - before, 0.1f);

  DrawList list;
  scene.render(list, 0);
  // The mark sits 1 unit right of the ball and has to follow its blended pose. If the ball went
  // from 0 to 0.2, blend 0 shows the mark at pixel 60 and blend 0.5 at 61, while the unblended
  // pose would be at 62.
  EXPECT_NEAR(probe.shownAt.x, 50 + (before + 1) * 10, 1e-2);
  scene.render(list, 0.5f);
  EXPECT_NEAR(probe.shownAt.x, 50 + ((before + after) / 2 + 1) * 10, 1e-2);
  EXPECT_FLOAT_EQ(ball.position().x, after);  // the game still sees the real pose

  // Another step without a recorded pose: the current one is drawn.
  engine.step();
  // Blend 0 would show the older pose if the earlier record still counted, so a record serves one
  // step only.
  scene.render(list, 0);
  EXPECT_NEAR(probe.shownAt.x, 50 + (ball.position().x + 1) * 10, 1e-2);
}

}  // namespace
}  // namespace qv

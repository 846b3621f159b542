/*
 * Checks where UI rectangles end up for given anchors, pivots, sizes and screen sizes, and how
 * screen points map back into them. Most tests share a two-stick layout on a 1920 by 1080 overlay
 * canvas, while the camera-space and scaling tests build their own engine. The screen size is
 * shared state, so whoever changes it saves the old value first and restores it at the end.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace qv {
namespace {

// Only x and y are compared; depth is left unchecked.
void expectNear(Vec3 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

// Two sticks on an overlay canvas, both pivoted at their bottom-right corner: the left one anchored
// to the bottom-left of the screen, the right one to the bottom-right.
class JoystickLayout : public ::testing::Test {
 protected:
  JoystickLayout() {
    saved = Screen::size();
    Screen::setSize(1920, 1080);
    canvas = &engine.create("Canvas");
    canvas->add<Canvas>();
    left = &engine.create("Left Stick", canvas);
    left->add<RectTransform>(Vec2{0, 0}, Vec2{1, 0}, Vec2{400, 100}, Vec2{300, 300});
    right = &engine.create("Right Stick", canvas);
    right->add<RectTransform>(Vec2{1, 0}, Vec2{1, 0}, Vec2{-100, 100}, Vec2{300, 300});
    knob = &engine.create("Knob", right);
    knob->add<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{}, Vec2{100, 100});
  }
  ~JoystickLayout() override { Screen::setSize(saved.width, saved.height); }

  Engine engine;
  ScreenSize saved;
  GameObject *canvas, *left, *right, *knob;
};

TEST_F(JoystickLayout, CornersFollowAnchorsAndPivot) {
  // Corners run from bottom left to top left, top right and bottom right. The pivot sits at
  // 400,100, so the left edge is 400 - 300 = 100.
  auto l = left->get<RectTransform>()->worldCorners();
  expectNear(l[0], {100, 100});
  expectNear(l[1], {100, 400});
  expectNear(l[2], {400, 400});
  expectNear(l[3], {400, 100});
  auto r = right->get<RectTransform>()->worldCorners();
  expectNear(r[0], {1520, 100});
  expectNear(r[2], {1820, 400});
  auto k = knob->get<RectTransform>()->worldCorners();
  // The knob is centred in its parent at 1670,250 and reaches 50 pixels each way.
  expectNear(k[0], {1620, 200});
  expectNear(k[2], {1720, 300});
}

TEST_F(JoystickLayout, ScreenPointToLocalIsRelativeToThePivot) {
  RectTransform& stick = *left->get<RectTransform>();
  Vec2 local;
  ASSERT_TRUE(stick.screenPointToLocalPoint({250, 250}, local));
  // Measured from the pivot at 400,100: 250 - 400 = -150 and 250 - 100 = 150.
  EXPECT_NEAR(local.x, -150, 1e-3);
  EXPECT_NEAR(local.y, 150, 1e-3);
  EXPECT_TRUE(stick.containsScreenPoint({250, 250}));
  EXPECT_FALSE(stick.containsScreenPoint({450, 250}));

  // A scaled and turned knob: local points follow it, and a flat one refuses.
  knob->setLocalScale({2, 2, 1});
  knob->setLocalRotation(90);
  RectTransform& k = *knob->get<RectTransform>();
  // After a quarter turn, up on the screen is the knob's own +x, and the doubled scale halves the
  // distance: 40 pixels become 20.
  ASSERT_TRUE(k.screenPointToLocalPoint({1670, 250 + 40}, local));
  EXPECT_NEAR(local.x, 20, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  // With no width left, many local x values share one screen point, so there is no single answer
  // to return.
  knob->setLocalScale({0, 2, 1});
  EXPECT_FALSE(k.screenPointToLocalPoint({1670, 250}, local));
}

TEST_F(JoystickLayout, SmallerScreenScalesTheLayout) {
  Screen::setSize(960, 540);
  // Both ratios are one half (960 / 1920 and 540 / 1080), so the blend between width and height
  // makes no difference here. The objects were laid out before the resize, and their corners still
  // follow it: 1520 becomes 760.
  EXPECT_FLOAT_EQ(canvas->get<Canvas>()->scaleFactor(), 0.5f);
  auto r = right->get<RectTransform>()->worldCorners();
  expectNear(r[0], {760, 50});
  expectNear(r[2], {910, 200});
}

TEST_F(JoystickLayout, StretchedAnchorsAddTheParentSize) {
  GameObject& bar = engine.create("Bar", canvas);
  RectTransform& rt = bar.add<RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {-40, 60};
  // The anchors span the full 1920 width, and the delta is added to that span: 1920 - 40 = 1880.
  // Vertically they coincide, so the height is the delta alone, 60.
  EXPECT_NEAR(rt.size().x, 1880, 1e-3);
  auto c = rt.worldCorners();
  expectNear(c[0], {20, 1020});
  expectNear(c[2], {1900, 1080});
  // The anchors stay as they are, and the delta is solved for instead: 1000 - 1920 = -920.
  rt.setSize({1000, 60});
  EXPECT_NEAR(rt.sizeDelta.x, -920, 1e-3);
}

// A behaviour's start already sees the final layout.
class CornerReader : public Behaviour {
 public:
  void start() override { corners = object().get<RectTransform>()->worldCorners(); }
  std::array<Vec3, 4> corners{};
};

TEST_F(JoystickLayout, CornersAreReadyInStart) {
  GameObject& o = engine.create("Reader", canvas);
  o.add<RectTransform>(Vec2{0, 0}, Vec2{0, 0}, Vec2{10, 20}, Vec2{30, 40});
  auto& reader = o.add<CornerReader>();
  // start() runs within this call; until then the reader's corners are all zero. The top right
  // corner is 10 + 30, 20 + 40.
  engine.frameUpdate();
  expectNear(reader.corners[2], {40, 60});
}

TEST(CameraSpaceCanvas, CornersLieOnThePlaneInFrontOfTheCamera) {
  Engine engine;
  GameObject& eye = engine.create(Camera::kMainName);
  eye.setPosition({2, 1, -10});
  // The 5 is half the view height, so 1080 pixels cover 10 units.
  eye.add<Camera>(5.0f).setScreenSize(1920, 1080);  // 108 pixels a unit
  GameObject& root = engine.create("World Canvas");
  Canvas& canvas = root.add<Canvas>(CanvasMode::CameraSpace);
  canvas.planeDistance = 4;
  GameObject& sign = engine.create("Sign", &root);
  RectTransform& rt = sign.add<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{108, 0}, Vec2{216, 108});
  auto c = rt.worldCorners();
  EXPECT_NEAR(c[0].x, 2, 1e-4);  // centre one unit right of the camera, two units wide
  EXPECT_NEAR(c[0].y, 0.5f, 1e-4);
  EXPECT_NEAR(c[2].x, 4, 1e-4);
  EXPECT_NEAR(c[2].y, 1.5f, 1e-4);
  // The plane lies 4 units ahead of the camera: -10 + 4 = -6.
  EXPECT_NEAR(c[2].z, -6, 1e-4);

  eye.setActive(false);  // no camera to cover: nothing maps
  Vec2 local;
  EXPECT_FALSE(rt.screenPointToLocalPoint({960, 540}, local));
}

// A match of 0 follows the width alone, and 1 the height alone.
struct ScalerCase {
  int width, height;
  float match, expected;
};

class CanvasScaler : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScaler, BlendsWidthAndHeightGeometrically) {
  Engine engine;
  ScreenSize saved = Screen::size();
  Screen::setSize(GetParam().width, GetParam().height);
  Canvas& c = engine.create("Canvas").add<Canvas>();
  c.matchWidthOrHeight = GetParam().match;
  EXPECT_NEAR(c.scaleFactor(), GetParam().expected, 1e-4);
  // Canvas size times scale gives back the screen: at a scale of 1200 / 1080 the canvas is 1728
  // units wide, which is 1920 pixels.
  EXPECT_NEAR(c.size().x * c.scaleFactor(), GetParam().width, 1e-2);
  // Reached even when a check above fails, since EXPECT does not return from the test as ASSERT
  // would.
  Screen::setSize(saved.width, saved.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaler,
                         ::testing::Values(ScalerCase{1920, 1200, 0, 1}, ScalerCase{1920, 1200, 1, 1200.0f / 1080},
                                           ScalerCase{1920, 1200, 0.5f, std::sqrt(1200.0f / 1080)},
                                           ScalerCase{960, 1080, 0.5f, std::sqrt(0.5f)}),
                         [](const auto& param) {
                           // Test names may hold only letters, digits and underscores, so the
                           // match is written as a percentage, as in 1920x1200Match50.
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height) + "Match" +
                                  std::to_string(static_cast<int>(param.param.match * 100));
                         });

}  // namespace
}  // namespace qv

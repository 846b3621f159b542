/*
 * Checks that the camera maps screen pixels to world units and back without drift, at two aspect
 * ratios and with the camera turned. The parameterized test sets the screen size on the camera
 * itself, while the other takes it from the shared screen size and puts that back at the end.
 */
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/scene/screen.h"
#include "tests/engine/test_support.h"

namespace qv {
namespace {

struct CameraCase {
  int width, height;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {
 protected:
  Engine engine;
};

TEST_P(CameraTest, ScreenAndWorldRoundTrip) {
  GameObject& o = engine.create(Camera::kMainName);
  o.setPosition({3, -2, -10});
  Camera& cam = o.add<Camera>(4.0f);
  cam.setScreenSize(GetParam().width, GetParam().height);
  ASSERT_EQ(Camera::main(engine), &cam);

  float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  EXPECT_FLOAT_EQ(cam.aspect(), w / h);
  // The centre of the screen is the camera; the top edge is half the view height above it.
  Vec2 centre = cam.screenToWorld({w / 2, h / 2});
  EXPECT_NEAR(centre.x, 3, 1e-4);
  EXPECT_NEAR(centre.y, -2, 1e-4);
  // The camera size is half the view height: the top edge is at -2 + 4 = 2, and at 1024x768 the
  // right edge is at 3 + 4 * 1.333 = 8.33.
  EXPECT_NEAR(cam.screenToWorld({w / 2, h}).y, -2 + 4, 1e-4);
  EXPECT_NEAR(cam.screenToWorld({w, h / 2}).x, 3 + 4 * cam.aspect(), 1e-4);

  for (Vec2 px : {Vec2{0, 0}, Vec2{w, h}, Vec2{17.5f, h - 3}, Vec2{w * 0.8f, 1}}) {
    // The point is put at z 5 and the camera stands at z -10, hence the depth of 15.
    Vec3 back = cam.worldToScreen(Vec3{cam.screenToWorld(px), 5});
    EXPECT_NEAR(back.x, px.x, 1e-2);
    EXPECT_NEAR(back.y, px.y, 1e-2);
    EXPECT_NEAR(back.z, 15, 1e-4);  // distance in front of the camera
  }

  // The viewport's z counts from the camera, so 10 in front of -10 lands at world z 0.
  Vec3 corner = cam.viewportToWorld({1, 1, 10});
  Vec2 topRight = cam.screenToWorld({w, h});
  EXPECT_NEAR(corner.x, topRight.x, 1e-4);
  EXPECT_NEAR(corner.y, topRight.y, 1e-4);
  EXPECT_NEAR(corner.z, 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Aspects, CameraTest, ::testing::Values(CameraCase{1920, 1080}, CameraCase{1024, 768}),
                         [](const auto& param) { return std::to_string(param.param.width) + "x" + std::to_string(param.param.height); });

TEST(Camera, TurnedCameraRoundTripsAndFollowsTheScreen) {
  Engine engine;
  ScreenSize saved = Screen::size();
  Screen::setSize(800, 600);
  GameObject& o = engine.create("Side Camera");
  o.setRotation(90);
  Camera& cam = o.add<Camera>(3.0f);
  EXPECT_EQ(cam.screenWidth(), 800);
  EXPECT_EQ(Camera::main(engine), nullptr);  // not named as the main camera
  // Turned a quarter left, the screen's up is world -x.
  EXPECT_NEAR(cam.screenToWorld({400, 600}).x, -3, 1e-4);
  Vec3 back = cam.worldToScreen(Vec3{cam.screenToWorld({100, 50})});
  EXPECT_NEAR(back.x, 100, 1e-2);
  EXPECT_NEAR(back.y, 50, 1e-2);

  test::LogCapture log;
  // A refused size leaves the old one, 3, in force.
  cam.setOrthographicSize(-1);
  EXPECT_FLOAT_EQ(cam.orthographicSize(), 3);
  EXPECT_TRUE(log.contains("refused camera size"));
  Screen::setSize(saved.width, saved.height);
}

}  // namespace
}  // namespace qv

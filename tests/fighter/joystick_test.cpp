/*
 * Feeds finger presses, moves and releases to a pair of on-screen sticks and checks their
 * deflection, place and pressed look. The press, move and release helpers hand over a pointer
 * event and then run one frame, so results can be read straight after them. Expected positions
 * follow from the 1920 x 1080 screen and the bottom-right pivot the sticks take on start. The last
 * test does without the canvas and covers sticks that have no images.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../engine/test_support.h"
#include "content/joystick_canvas.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/object.h"
#include "engine/scene/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "fighter/joystick.h"
#include "fighter/two_player_joystick_controller.h"

namespace qv {
namespace {

// The fight's stick canvas on a 1920 x 1080 screen, where one canvas unit is one pixel: each stick
// is 300 pixels wide, centred 240 pixels in from its bottom corner.
struct Sticks {
  Engine engine;
  JoystickCanvas built;
  // Read before the constructor body sets the test size, so the destructor can put the earlier
  // size back.
  ScreenSize saved = Screen::size();
  explicit Sticks(bool fixed = false) {
    Screen::setSize(1920, 1080);
    engine.addScene("s", [&, fixed](Engine& e) {
      // The pointers in built are set only when the scene is set up, so left() and right() must
      // not be used before loadScene.
      built = buildJoystickCanvas(e, nullptr);
      built.left->joystickStaysInFixedPosition = fixed;
      built.right->joystickStaysInFixedPosition = fixed;
    });
    engine.loadScene(0);
    engine.runFrame(0);
  }
  ~Sticks() { Screen::setSize(saved.width, saved.height); }
  LeftJoystick& left() { return *built.left; }
  RightJoystick& right() { return *built.right; }
  void frame() { engine.runFrame(engine.fixedDeltaTime()); }
  void down(int finger, Vec2 at) {
    engine.input().pointerDown(finger, at);
    frame();
  }
  void move(int finger, Vec2 at) {
    engine.input().pointerMove(finger, at);
    frame();
  }
  void up(int finger, Vec2 at) {
    engine.input().pointerUp(finger, at);
    frame();
  }
  // The background's position is its bottom-right corner, so the centre lies 150 pixels left of it
  // and 150 up: (390, 90) gives (240, 240).
  Vec2 centre(Joystick& j) { return j.backgroundPosition() + Vec2{-150, 150}; }
};

TEST(Joystick, TheDeflectionIsClampedToAQuarter) {
  const Vec2 size{300, 300};
  // The offset from the centre counts in half sizes and is then cut to a length of 0.25. So 15 /
  // 150 stays 0.1, while the corner's (1, 1) shrinks to 0.25 / sqrt(2) = 0.17678 on each axis.
  struct Case {
    Vec2 local;  // pivot at the bottom-right corner
    Vec3 input;
  } cases[] = {
      {{-150, 150}, {0, 0, 0}},                  // centre
      {{-150 + 15, 150}, {0.1f, 0, 0}},          // inside the circle: as it is
      {{0, 300}, {0.17678f, 0.17678f, 0}},       // top-right corner
      {{150, 450}, {0.17678f, 0.17678f, 0}},     // beyond it on the same diagonal
      {{-300, 150}, {-0.25f, 0, 0}},             // left edge
  };
  for (const Case& c : cases) {
    StickReading r = readStick(c.local, size);
    EXPECT_NEAR(r.input.x, c.input.x, 1e-4) << c.local.x << ", " << c.local.y;
    EXPECT_NEAR(r.input.y, c.input.y, 1e-4) << c.local.x << ", " << c.local.y;
    EXPECT_LE(r.input.length(), 0.25f + 1e-6f);
  }
}

TEST(Joystick, StartReanchorsTheStickToItsCornerWithoutMovingIt) {
  Sticks s;
  auto* rect = s.left().object().get<RectTransform>();
  EXPECT_EQ(rect->pivot, (Vec2{1, 0}));
  EXPECT_EQ(rect->anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(s.right().object().get<RectTransform>()->anchorMax, (Vec2{1, 0}));
  // The centre is 240 pixels in and the pivot sits on the right edge, so x is 240 + 150 = 390 and
  // y is 240 - 150 = 90.
  EXPECT_NEAR(s.left().bgImageStartPosition.x, 390, 1e-3);
  EXPECT_NEAR(s.left().backgroundPosition().x, 390, 1e-3);
  EXPECT_NEAR(s.left().backgroundPosition().y, 90, 1e-3);
  EXPECT_NEAR(s.right().backgroundPosition().x, 1920 - 90, 1e-3);
}

TEST(Joystick, AFingerAtTheCentreTouchesWithoutDeflecting) {
  Sticks s;
  s.down(1, s.centre(s.left()));
  EXPECT_TRUE(s.left().IsTouching);
  EXPECT_EQ(s.left().inputVector, Vec3{});
  EXPECT_FALSE(s.right().IsTouching);
}

TEST(Joystick, AFixedStickStaysWhileTheFingerLeavesItAndReleaseZeroesItAtOnce) {
  Sticks s(true);
  Vec2 centre = s.centre(s.left());
  Vec2 place = s.left().backgroundPosition();
  s.down(1, centre);
  s.move(1, centre + Vec2{400, 400});
  EXPECT_NEAR(s.left().inputVector.x, 0.17678f, 1e-4);
  EXPECT_NEAR(s.left().inputVector.y, 0.17678f, 1e-4);
  EXPECT_EQ(s.left().backgroundPosition(), place);
  auto* knob = s.left().object().child(1)->get<RectTransform>();
  // The knob follows the clamped input, not the finger, which is 400 pixels away on each axis.
  EXPECT_NEAR(knob->anchoredPosition.x, 0.17678f * 300 / s.left().joystickHandleDistance, 1e-3);
  s.up(1, centre + Vec2{400, 400});
  EXPECT_EQ(s.left().inputVector, Vec3{});
  EXPECT_EQ(knob->anchoredPosition, Vec2{});
  EXPECT_FALSE(s.left().IsTouching);
}

TEST(Joystick, AFloatingStickFollowsTheFingerButStaysOnItsHalf) {
  Sticks s;
  Vec2 at = s.centre(s.left());
  s.down(1, at);
  // Twenty moves take the finger from x = 240 to 2240, off the screen. The position is the stick's
  // right edge, so 960 is the limit of the left half; on the way back, 300 puts its left edge at
  // 0.
  for (int i = 0; i < 20; ++i) s.move(1, at += Vec2{100, 0});
  EXPECT_NEAR(s.left().backgroundPosition().x, 960, 1e-3) << "its right edge stops at the middle";
  EXPECT_GT(s.left().inputVector.x, 0.2f);
  for (int i = 0; i < 30; ++i) s.move(1, at += Vec2{-100, -100});
  EXPECT_NEAR(s.left().backgroundPosition().x, 300, 1e-3);
  EXPECT_NEAR(s.left().backgroundPosition().y, 0, 1e-3);
}

TEST(Joystick, AtFullDeflectionTheKnobReachesTheRingAndAtRestTheStickIsHome) {
  Sticks s;
  Vec2 home = s.left().backgroundPosition();
  Vec2 at = s.centre(s.left()) + Vec2{200, 300};
  s.down(1, at);
  s.move(1, at + Vec2{600, 0});
  auto* knob = s.left().object().child(1)->get<RectTransform>();
  float ringRadius = s.left().backgroundPixels().x / 2;
  float knobRadius = knob->size().x / 2;
  // With a ring radius of 150, the knob's outer edge must lie between 127.5 and 150 pixels from
  // the centre.
  EXPECT_GT(knob->anchoredPosition.length() + knobRadius, 0.85f * ringRadius) << "the push shows on the knob";
  EXPECT_LE(knob->anchoredPosition.length() + knobRadius, ringRadius);
  auto* glow = s.left().object().child(0)->get<Graphic>();
  s.engine.step();  // the touch controller takes the step's touches
  EXPECT_TRUE(glow->shown) << "pressed";
  s.up(1, at + Vec2{600, 0});
  s.engine.step();
  EXPECT_EQ(s.left().backgroundPosition(), home);
  EXPECT_FALSE(glow->shown) << "the pressed look ends with the touch";
}

TEST(Joystick, ANewTouchBringsAFloatingStickUnderTheFinger) {
  Sticks s;
  s.down(1, {700, 600});
  EXPECT_NEAR(s.centre(s.left()).x, 700, 1e-3);
  EXPECT_NEAR(s.centre(s.left()).y, 600, 1e-3);
  EXPECT_TRUE(s.left().IsTouching);
  EXPECT_EQ(s.left().inputVector, Vec3{});
  // Centred on this finger, the stick would have its right edge at 2060 and its bottom at -145, so
  // it is held at 1920 and 0.
  s.down(2, {1910, 5});  // near the corner: kept on the screen
  EXPECT_NEAR(s.right().backgroundPosition().x, 1920, 1e-3);
  EXPECT_NEAR(s.right().backgroundPosition().y, 0, 1e-3);
}

TEST(Joystick, ATouchOnTheMiddleLineTakesNeitherStick) {
  Sticks s;
  Vec2 left = s.left().backgroundPosition(), right = s.right().backgroundPosition();
  // Half of 1920 is exactly 960, so this point belongs to neither half.
  s.down(1, {960, 500});
  EXPECT_EQ(s.left().backgroundPosition(), left);
  EXPECT_EQ(s.right().backgroundPosition(), right);
  EXPECT_FALSE(s.left().IsTouching);
  EXPECT_FALSE(s.right().IsTouching);
}

TEST(Joystick, MissingImagesAreReportedAndTheStickStaysAtRest) {
  Engine engine;
  test::LogCapture log;
  engine.addScene("s", [](Engine& e) {
    e.create("Left Joystick").add<LeftJoystick>();
    auto& touches = e.create("JoystickCanvas").add<TwoPlayerJoystickController>();
    touches.leftJoystickBackgroundImage = nullptr;
  });
  engine.loadScene(0);
  engine.runFrame(0);
  EXPECT_TRUE(log.contains("There is no joystick image attached to this script."));
  EXPECT_TRUE(log.contains("There is no joystick handle image attached to this script."));
  // Runs a fixed step with the controller's left image null: the stick must still read zero.
  engine.step();
  EXPECT_EQ(engine.find("Left Joystick")->get<LeftJoystick>()->inputVector, Vec3{});
}

}  // namespace
}  // namespace qv

/*
 * Checks readAim, which picks one source of aim from the fighter's side, the game mode and the
 * handedness flag. A table test gives the controller and both sticks different vectors, so the
 * vector that comes back shows which was read, and a second test passes no stick at all. Nothing
 * here is stepped: the objects are plain locals whose fields are set by hand before one call.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "weapons/aim_source.h"

namespace qv {
namespace {

// The four ways a weapon takes its aim: the computer's controller, or one stick picked by side and
// layout. Each stick and the controller point a different way, so the reading names its source.
TEST(AimSource, EachSideAndLayoutReadsItsOwnSource) {
  struct Case {
    const char* what;
    bool red, computer, onePlayer, leftUser;
    Vec2 raw;
    bool fromStick;
  };
  const Vec2 left{-0.25f, 0}, right{0, 0.25f};
  for (const Case& c : {
           Case{"red computer: a quarter of its direction", true, true, false, false, {0, -0.25f}, false},
           Case{"red human: right stick", true, false, false, true, right, true},
           Case{"blue, one player, right-handed: right stick", false, false, true, false, right, true},
           Case{"blue, one player, left-handed: left stick", false, false, true, true, left, true},
           Case{"blue, two players: left stick", false, false, false, false, left, true},
       }) {
    GameManager gm;
    gm.setMode(c.onePlayer ? Mode::Duel : Mode::TwoPlayerDuel);
    gm.LeftUser = c.leftUser;
    PlayerDirection controller;
    controller.AI = c.computer;
    // A full-length direction, which the first row expects back as {0, -0.25}: as long as the
    // stick vectors but pointing elsewhere.
    controller.direction = {0, -1};
    LeftJoystick leftStick;
    leftStick.inputVector = {left.x, left.y, 0};
    // The sticks carry opposite finger flags, so taking the vector from one and the flag from the
    // other would fail.
    leftStick.IsTouching = false;
    RightJoystick rightStick;
    rightStick.inputVector = {right.x, right.y, 0};
    rightStick.IsTouching = true;

    AimReading aim = readAim(c.red, c.red ? &controller : nullptr, &gm, &leftStick, &rightStick);
    EXPECT_EQ(aim.raw, c.raw) << c.what;
    EXPECT_EQ(aim.fromStick, c.fromStick) << c.what;
    // The computer's row leaves the finger flag unchecked.
    if (c.fromStick) {
      EXPECT_EQ(aim.touching, c.raw == right) << c.what << ": the finger flag of the stick read";
    }
  }
}

TEST(AimSource, AMissingStickReadsAsNoAimAndNoFinger) {
  GameManager gm;
  AimReading aim = readAim(false, nullptr, &gm, nullptr, nullptr);
  EXPECT_EQ(aim.raw, Vec2{});
  EXPECT_FALSE(aim.touching);
  // It tells the kind of source chosen, so it stays true with no stick there.
  EXPECT_TRUE(aim.fromStick);
}

}  // namespace
}  // namespace qv

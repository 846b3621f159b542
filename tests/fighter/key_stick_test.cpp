// Keys and a game pad play the fight through the platform's own events, as the window sends them:
// they walk, power-jump after 45 steps of up, and a flick launches the sword's power hit.
#include "fighter/key_stick.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/duel_scene.h"
#include "engine/input/device_input.h"
#include "engine/platform/events.h"
#include "weapons/sword.h"

namespace qv {
namespace {

using test::DuelPlay;
using test::swordDuel;

void send(Engine& engine, PlatformEvent e) { engine.devices().handle(e); }

void key(Engine& engine, Key k, char c, bool down) {
  PlatformEvent e;
  e.type = down ? PlatformEventType::KeyPressed : PlatformEventType::KeyReleased;
  e.key = k;
  e.character = c;
  send(engine, e);
}
// Letters share Key::Character, so only the character tells them apart; the arrow cases pass 0 for
// it.
void letter(Engine& engine, char c, bool down) { key(engine, Key::Character, c, down); }

void padStick(Engine& engine, int pad, Vec2 stick) {
  PlatformEvent e;
  e.type = PlatformEventType::PadStick;
  e.pad = pad;
  e.position = stick;
  send(engine, e);
}

void plugPad(Engine& engine, int pad, bool in) {
  PlatformEvent e;
  e.type = in ? PlatformEventType::PadAdded : PlatformEventType::PadRemoved;
  e.pad = pad;
  send(engine, e);
}

// Blue's hands in a two-player duel: WASD, or pad 1's stick pushed all the way.
struct Source {
  const char* name;
  void (*push)(Engine&, Vec2 direction);
};

const Source kSources[] = {
    {"keys",
     [](Engine& e, Vec2 d) {
       // Each call reports all four keys as up or down, so a zero direction releases whatever was
       // held. letGo relies on this.
       letter(e, 'w', d.y > 0), letter(e, 's', d.y < 0), letter(e, 'a', d.x < 0), letter(e, 'd', d.x > 0);
     }},
    {"pad", [](Engine& e, Vec2 d) { padStick(e, 1, d); }},
};

struct KeyPlay : DuelPlay {
  const Source& source;
  // The pad is plugged in whichever source is played. source is a reference, so the entry must
  // outlive the play, as those in kSources do.
  KeyPlay(const Source& s) : DuelPlay(swordDuel("two-players")), source(s) { plugPad(engine, 1, true); }
  void push(Vec2 direction) { source.push(engine, direction); }
  void letGo() { source.push(engine, {}); }
};

TEST(KeyStick, KeysAndAPadWalkTheFighterBothWays) {
  for (const Source& s : kSources) {
    SCOPED_TRACE(s.name);
    KeyPlay play(s);
    play.fightFor(100);
    GameObject& torso = play.object("Corps");
    for (float side : {-1.0f, 1.0f}) {
      // Read again for each side because the first walk has moved the torso. Multiplying by side
      // makes a walk to the left a positive distance too, so one bound serves both.
      float startX = torso.position().x;
      play.push({side, 0});
      play.steps(150);
      EXPECT_EQ(play.leftStick().inputVector.x, 0.25f * side) << "full deflection";
      EXPECT_TRUE(play.leftStick().IsTouching);
      EXPECT_GT(side * (torso.position().x - startX), 2.0f);
      play.letGo();
      play.steps(1);
      EXPECT_FALSE(play.leftStick().IsTouching);
      EXPECT_EQ(play.leftStick().inputVector.length(), 0);
      play.steps(50);
    }
    EXPECT_EQ(play.rightStick().inputVector.length(), 0) << "Red's stick is not Blue's keys'";
  }
}

TEST(KeyStick, HoldingUpFor45StepsFiresThePowerJump) {
  for (const Source& s : kSources) {
    SCOPED_TRACE(s.name);
    KeyPlay play(s);
    play.fightFor(200);
    PlayerDirection& hand = play.controller("bout");
    GameObject& torso = play.object("Corps");
    float startY = torso.position().y;
    play.push({0, 1});
    // One step short of the jump the counter must read 44; the next step brings it to 45, which
    // fires the jump and sets it back to 0.
    play.steps(PlayerDirection::kAbilitySteps - 1);
    EXPECT_EQ(hand.AbilityControl, PlayerDirection::kAbilitySteps - 1);
    play.steps(1);
    EXPECT_EQ(hand.AbilityControl, 0) << "the jump fires on the 45th step";
    play.letGo();
    // The highest point is kept because the torso may have come down again by the last step.
    float top = startY;
    for (int i = 0; i < 100; ++i) {
      play.steps(1);
      top = std::max(top, torso.position().y);
    }
    EXPECT_GT(top - startY, 1.5f);
  }
}

TEST(KeyStick, AFlickWithAFullMeterLaunchesTheSwordsPowerHit) {
  for (const Source& s : kSources) {
    SCOPED_TRACE(s.name);
    KeyPlay play(s);
    play.fightFor(320);
    // Full means Propulsion has come down to kFull, hence the upper bound; the margin allows for
    // rounding.
    ASSERT_LE(play.sword("Perso")["Propulsion"].get<double>(), Sword::kFull + 1e-4) << "the meter is full";
    Vec2 before = play.object("Sword1").position().xy();
    play.push({1, 0});
    play.steps(3);
    EXPECT_EQ(play.sword("Perso")["RecupHit"], 0) << "a push alone launches nothing";
    play.letGo();
    play.steps(1);
    EXPECT_EQ(play.sword("Perso")["RecupHit"], 100) << "the release of every key is the flick's release";
    play.steps(15);
    EXPECT_GT(play.object("Sword1").position().x - before.x, 2.0f);
  }
}

TEST(KeyStick, EachModeGivesTheKeysAndPadsTheirSticks) {
  // With two players, letters and pad 1 move the left stick, arrows and pad 2 the right. In a duel
  // both key sets and pad 1 share one stick: the left by default (-1), the right when leftHanded
  // is 0.
  struct Case {
    const char* mode;
    int leftHanded;  // the quick start's choice; a left-handed player (the default) steers on the left
    Key key;
    char character;
    int pad;
    bool right;  // the stick they should push
  } cases[] = {
      {"two-players", -1, Key::Character, 'a', 1, false}, {"two-players", -1, Key::Left, 0, 2, true},
      {"duel", -1, Key::Left, 0, 1, false},               {"duel", -1, Key::Character, 'a', 1, false},
      {"duel", 0, Key::Left, 0, 1, true},                 {"duel", 0, Key::Character, 'a', 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.leftHanded == 0 ? " right-handed" : "") + (c.character ? " letter" : " arrow"));
    QuickStart start = swordDuel(c.mode, 1);
    start.leftHanded = c.leftHanded;
    DuelPlay play(start);
    play.fightFor(100);
    // The two sticks have different types, so one branch is cast to Joystick to give the
    // conditional a common type.
    Joystick& wanted = c.right ? static_cast<Joystick&>(play.rightStick()) : play.leftStick();
    Joystick& other = c.right ? static_cast<Joystick&>(play.leftStick()) : play.rightStick();
    key(play.engine, c.key, c.character, true);
    play.steps(1);
    EXPECT_EQ(wanted.inputVector.x, -0.25f);
    EXPECT_EQ(other.inputVector.length(), 0);
    // The key goes up first, so that only the pad can move the stick from here. Its first push,
    // (0.15, 0.1), is about 0.18 long.
    key(play.engine, c.key, c.character, false);

    plugPad(play.engine, c.pad, true);
    padStick(play.engine, c.pad, {0.15f, 0.1f});
    play.steps(1);
    EXPECT_FALSE(wanted.IsTouching) << "inside the dead zone";
    padStick(play.engine, c.pad, {0, -1});
    play.steps(1);
    EXPECT_EQ(wanted.inputVector.y, -0.25f);
    // The last stick event still says fully down, so only the unplugging can end this push.
    plugPad(play.engine, c.pad, false);
    play.steps(1);
    EXPECT_FALSE(wanted.IsTouching) << "a pulled pad lets go";
  }
}

TEST(KeyStick, TwoKeysGiveTheDiagonalAndAPadPushScalesPastItsDeadZone) {
  Vec2 diagonal = keyDeflection(true, false, false, true);
  EXPECT_NEAR(diagonal.x, 0.25f / std::sqrt(2.0f), 1e-6);
  EXPECT_NEAR(diagonal.y, 0.25f / std::sqrt(2.0f), 1e-6);
  EXPECT_EQ(keyDeflection(true, true, true, true).length(), 0) << "opposite keys cancel";
  EXPECT_EQ(padDeflection({kPadDeadZone, 0}).length(), 0);
  // This fits a dead zone of 0.2 with the rest stretched to the full range: (0.6 - 0.2) / (1 -
  // 0.2) = 0.5, and half of 0.25 is 0.125.
  EXPECT_NEAR(padDeflection({0, -0.6f}).y, -0.125f, 1e-6);
  EXPECT_NEAR(padDeflection({1, 1}).length(), 0.25f, 1e-6) << "a corner reads as a full push";
}

TEST(KeyStick, AFingerOnTheStickComesBeforeTheKeys) {
  DuelPlay play(swordDuel("two-players"));
  play.fightFor(100);
  LeftJoystick& stick = play.leftStick();
  letter(play.engine, 'd', true);
  play.steps(1);
  ASSERT_EQ(stick.inputVector.x, 0.25f);

  PointerEvent finger;
  // The finger is halfway across and 0.4 of the height above the centre. In half heights that is
  // 0.8, cut to 0.25, so the touch reads up while the held key asks for right.
  finger.position = stick.backgroundPosition() + Vec2{-stick.backgroundPixels().x * 0.5f, stick.backgroundPixels().y * 0.9f};
  stick.onPointerDown(finger);
  Vec3 touched = stick.inputVector;
  play.steps(5);
  EXPECT_EQ(stick.inputVector, touched) << "the keys keep off a touched stick";
  EXPECT_GT(touched.y, 0.2f);
  // The d key was never released, so it must move the stick again without a new key event.
  stick.onPointerUp(finger);
  play.steps(1);
  EXPECT_EQ(stick.inputVector.x, 0.25f) << "the held key takes the stick back";
}

}  // namespace
}  // namespace qv

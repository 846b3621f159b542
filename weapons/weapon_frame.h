// What every weapon shares, as plain data and free functions: the context it looks up once on start,
// the remembered aim, the flick gesture with its start lock, the push handed to the legs, and the two
// gates a power hit waits on (the charge meter and the cooldown counter). A weapon behaviour derives
// from WeaponFrame, so the shared fields keep their names on every weapon, and calls these in its own
// step order. The thrust frame is the variant of the knife, lance, boot and shield.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/run_order.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class AudioSource;
class GameManager;
class GameObject;
class Jambe;
class LeftJoystick;
class PlayerDirection;
class RightJoystick;
class SpriteRenderer;
struct AimReading;

// Looked up once, on start (the side and the sticks are set by the builder).
struct WeaponContext {
  bool PlayerOneOrTwo = false;  // Red side
  bool isBlue = false;          // the side of the ready colour: set on Blue
  Ref<LeftJoystick> leftJoystick;
  Ref<RightJoystick> rightJoystick;
  Ref<GameManager> SkinChoose;
  Ref<PlayerDirection> DirPlayer;
  Ref<Jambe> Jambecode1, Jambecode2;  // only weapons that steer the legs keep them
  Ref<AudioSource> source;
};

// The flick: push the stick off centre, let go, and the release launches if the gate is open.
struct PowerGesture {
  int timeFirsAtt = 0;  // steps since the weapon started; the start lock reads it
  bool PowerhitReady = false;
  bool directionChosen = false;
  bool JoystickOnZero = false;  // the aim stick's finger flag, despite the name
};

struct WeaponFrame : WeaponContext, PowerGesture {};

// What the "weapon" trace line shows of a weapon; a gate it does not have stays empty.
struct WeaponStatus {
  std::optional<int> cooldown;
  std::optional<float> charge;
  bool powerhitReady = false;
  bool power = false;  // from a power hit's launch until it ends
  int loose = 0;       // its pooled parts that are active
  std::optional<int> drawnPower;  // the power a random-power weapon will launch next
};

// A behaviour that takes its physics step with the weapons: after the fighter has moved its arm and
// legs, before the contacts are resolved. The weapons and their loose parts (portals, slices) are.
class WeaponPart : public Behaviour {
 public:
  int executionOrder() const override { return order::kWeapon; }
};

// Every weapon behaviour: the loadout, the trace and the tests find weapons by this base.
class Weapon : public WeaponPart {
 public:
  virtual WeaponStatus status() const = 0;
  // The names of every clip the weapon may play, so that the tests find each in the sound bank.
  virtual std::vector<std::string> clips() const = 0;
};

inline constexpr int kStartLock = 100;

// Ready indicators: opaque cyan on Blue, opaque yellow on Red unless a weapon says otherwise.
namespace ready {
inline constexpr Color kBlue{0, 1, 1, 1};
inline constexpr Color kRed{1, 1, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline Color colour(bool isBlue, Color red = kRed) { return isBlue ? kBlue : red; }
void paint(SpriteRenderer* indicator, Color colour);
}  // namespace ready

// The sound source ("SoundEffect" when none is set), the game manager, the legs' Jambe of `thigh1` and
// `thigh2` (either may be null) and, by the side, the controller that steers the weapon's fighter.
void resolveWeaponContext(WeaponContext& context, GameObject& weapon, GameObject* thigh1, GameObject* thigh2);

// This step's raw aim by the aim rule; a stick's finger flag goes into the gesture.
Vec2 takeAim(const WeaponContext& context, PowerGesture& gesture);
AimReading readWeaponAim(const WeaponContext& context);

// Keeps `aim * scale` as the remembered aim when the aim is not zero.
inline void rememberAim(Vec2& remembered, Vec2 aim, float scale = 1) {
  if (aim.sqrLength() != 0) remembered = aim * scale;
}

inline bool startLockOver(const PowerGesture& gesture) { return gesture.timeFirsAtt > kStartLock; }

// Arming and release with the normalised `direction`: true on the step the stick is let go, which also
// sets directionChosen. The start lock keeps the gesture from arming.
bool stepGesture(PowerGesture& gesture, Vec2 direction);

// The push the legs lean into, written every step.
void pushLegs(const WeaponContext& context, Vec2 push);

// The charge meter (sword, hammer): 0 is empty, more negative is fuller. A repeating call refills it,
// a power hit burns it back towards zero.
namespace charge {
inline constexpr float kFull = -3.4f;
inline constexpr float kRefill = 0.35f;
inline constexpr float kBurn = 0.07f;
inline constexpr int kPowerSteps = 100;  // the power hit's countdown
inline constexpr int kAimLock = 30;      // the aim holds the flick while the countdown is at least this

inline bool full(float meter) { return meter <= kFull; }
// One refill call: a step towards full, clamped at full once there.
inline float refill(float meter) { return meter > kFull ? meter - kRefill : kFull; }
// The gate at release: a full meter after the start lock.
inline bool gateOpen(float meter, const PowerGesture& gesture) { return full(meter) && startLockOver(gesture); }
// One step of the power hit: burns the meter while it has not passed zero; false once it has.
inline bool burn(float& meter) {
  if (meter > 0) return false;
  meter += kBurn;
  return true;
}
}  // namespace charge

// The cooldown counter (most weapons): counts down every step, past zero too; the gesture is read and
// the ready indicator shown only while it is at or below zero, and a launch sets it to the weapon's value.
namespace cooldown {
inline void tick(int& counter) { --counter; }
inline bool ready(int counter) { return counter <= 0; }
}  // namespace cooldown

// The thrust frame (knife, lance, boot, shield): the aim lives in YoyoMoove, the remembered aim in
// YoyoPower, and the remembered aim is frozen while the cooldown is kFreeze or more, so a thrust keeps
// the flick's direction while the stick moves on.
struct ThrustFrame : WeaponFrame {
  static constexpr int kFreeze = 150;
  Vec2 YoyoMoove;
  Vec2 YoyoPower;
  int Cooldown = 0;
  int yoyoPower = 0;  // counts down with the cooldown; the shield reads it
};

// Step 1: the start lock and both counters advance.
void tickThrust(ThrustFrame& frame);
// Steps 3 to 5 with this step's raw aim: normalise into YoyoMoove, remember it unless frozen, and read
// the gesture while cooled down. True on a release.
bool thrustAim(ThrustFrame& frame, Vec2 raw);

}  // namespace qv

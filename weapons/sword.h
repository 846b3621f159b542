// The sword: the weapon arm swings it, and a charge meter shown along the blade powers its special
// hit. Push the stick off centre and let go with the meter full, and a gas jet carries the blade along
// the flick's direction until the meter runs dry; the meter then refills on a timer.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class AudioSource;
class GameManager;
class GameObject;
class Jambe;
class LeftJoystick;
class LineRenderer;
class PlayerDirection;
class Rigidbody2D;
class RightJoystick;

class Sword : public Behaviour {
 public:
  static constexpr float kFull = -3.4f;
  static constexpr float kRefill = 0.35f;
  static constexpr float kBurn = 0.07f;
  static constexpr int kPowerSteps = 100;
  static constexpr int kAimLock = 30;
  static constexpr int kStartLock = 100;
  // Below this the legs get the aim again after a power hit.
  static constexpr float kLegsBack = -3.1f;

  Sword();
  const char* typeName() const override { return "Sword"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;
  void recupstate();

  Ref<GameManager> SkinChoose;
  Vec2 Powerhit;
  Vec2 direction;
  int RecupHit = 0;
  bool PlayerOneOrTwo = false;
  Ref<Rigidbody2D> rbSword;
  float speed2 = 40;
  Ref<LeftJoystick> leftJoystick;
  Ref<RightJoystick> rightJoystick;
  int timeFirsAtt = 0;
  bool PowerhitReady = false;
  bool directionChosen = false;
  float Propulsion = 0;
  Color Base;
  bool zeroAtteintGaz = false;
  Ref<GameObject> Gaz;
  Ref<LineRenderer> SwordCharge;
  Ref<Jambe> Jambecode1, Jambecode2;
  Ref<GameObject> Jambe1, Jambe2;
  Ref<PlayerDirection> DirPlayer;
  bool JoystickOnZero = false;
  Ref<AudioSource> source;
  std::string PowerAbility = "gas";

 private:
  void drawMeter();
  void setMeterColor(Color color);
  void aim();
  void runPowerHit();
  void release();
};

}  // namespace qv

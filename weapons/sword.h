// The sword: the weapon arm swings it, and a charge meter shown along the blade powers its special
// hit. Push the stick off centre and let go with the meter full, and a gas jet carries the blade along
// the flick's direction until the meter runs dry; the meter then refills on a timer.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class GameObject;
class LineRenderer;
class Rigidbody2D;

class Sword : public Weapon, public WeaponFrame {
 public:
  static constexpr float kFull = charge::kFull;
  static constexpr float kRefill = charge::kRefill;
  static constexpr float kBurn = charge::kBurn;
  static constexpr int kPowerSteps = charge::kPowerSteps;
  static constexpr int kAimLock = charge::kAimLock;
  static constexpr int kStartLock = qv::kStartLock;
  // Below this the legs get the aim again after a power hit.
  static constexpr float kLegsBack = -3.1f;

  Sword();
  const char* typeName() const override { return "Sword"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;
  void recupstate();
  WeaponStatus status() const override;

  Vec2 Powerhit;  // twice the last raw aim that was not zero: the power hit's way and the legs' push
  Vec2 direction;
  int RecupHit = 0;
  Ref<Rigidbody2D> rbSword;
  float speed2 = 40;
  float Propulsion = 0;  // the charge meter
  Color Base;
  bool zeroAtteintGaz = false;
  Ref<GameObject> Gaz;
  Ref<LineRenderer> SwordCharge;
  Ref<GameObject> Jambe1, Jambe2;
  std::string PowerAbility = "gas";

 private:
  void drawMeter();
  void setMeterColor(Color color);
  void aim();
  void runPowerHit();
  void release();
};

}  // namespace qv

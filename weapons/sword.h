// The sword: the weapon arm swings it, and a charge meter shown along the blade powers its special
// hit. Push the stick off centre and let go with the meter full, and a gas jet carries the blade along
// the flick's direction until the meter runs dry; the meter then refills on a timer.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/charge_weapon.h"

namespace qv {

class GameObject;
class LineRenderer;
class Rigidbody2D;

class Sword : public Weapon, public ChargeFrame {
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
  void start() override;
  void fixedUpdate() override;
  void recupstate();
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<Rigidbody2D> rbSword;
  float speed2 = 40;

 private:
  void runPowerHit();
};

}  // namespace qv

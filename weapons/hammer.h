// The hammer: a heavy head on a handle, pushed along the aim by the handling force. It shares the
// sword's charge meter; a flick with the meter full spins the head round the hand by a force across
// the handle while the meter burns, and a push around the head throws nearby enemy parts back.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/charge_weapon.h"

namespace qv {

class CircleCollider2D;
class GameObject;
class PointEffector2D;
class Rigidbody2D;

class Hammer : public Weapon, public ChargeFrame {
 public:
  static constexpr float kKnockBackForce = 1035;
  static constexpr float kKnockBackRadius = 1.1f;

  Hammer();
  const char* typeName() const override { return "Hammer"; }
  void start() override;
  void fixedUpdate() override;
  void recupstate();
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<Rigidbody2D> rbSword;  // the head
  float speed2 = 6000;
  float maniment = 3000;
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;

 private:
  void countdown();
};

}  // namespace qv

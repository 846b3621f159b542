// The lance: the weapon arm steers it by a handling force, and its power hit drives it back and forth
// on its hinge for 70 steps, each forward thrust pulling the fighter along the flick's direction.
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/weapon_frame.h"

namespace qv {

class HingeJoint2D;
class Rigidbody2D;
class SpriteRenderer;

class Lance : public Weapon, public ThrustFrame {
 public:
  static constexpr int kCooldown = 200;
  static constexpr int kThrustsUntil = 130;  // thrusting while the cooldown is above this
  static constexpr Vec2 kRestAnchor{0, -0.1f};
  static constexpr float kFrontAnchor = 0.65f;
  static constexpr float kForwardForce = 5;  // times speed and the step

  const char* typeName() const override { return "Lance"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<SpriteRenderer> ImageIsReady;
  Ref<Rigidbody2D> rb;
  float speed = 3000;
  Ref<HingeJoint2D> JointManche;
  float NewAnchorSpeed = 0.08f;
  bool AvantArriere = false;  // the thrust is on its way back
  bool avant = false;         // this forward thrust has played its sound
  std::string PowerAbility = "whoosh";

 private:
  void launch();
  void thrust();
};

}  // namespace qv

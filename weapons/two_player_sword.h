// The two-player sword: a sword that moves its own body along the stick instead of riding the arm,
// with the sword's charge meter and power hit, and a contact response of its own: it shoves what it
// strikes by the struck part's tag and is stunned for a while after clashing with a weapon.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class GameObject;
class LineRenderer;
class Rigidbody2D;

class EpeDoublePlayer : public Weapon, public WeaponFrame {
 public:
  static constexpr float kRefill = 0.3f;
  static constexpr float kLaunchCharge = -3.1f;  // a power hit may start before the meter is full
  static constexpr int kPowerSteps = 100;
  static constexpr int kLongestStun = 70;

  EpeDoublePlayer();
  const char* typeName() const override { return "EpeDoublePlayer"; }
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {}; }

  // The repeating refill of the meter.
  void recupstate();

  Vec2 direction;
  Vec2 Powerhit;
  float speed = 12;
  float speed2 = 40;
  Ref<Rigidbody2D> rb;
  Ref<Rigidbody2D> rbautre;
  float chocpower = 30;
  int choctime = 0;
  float Propulsion = 0;
  bool active = false;
  int RecupHit = 0;
  Ref<LineRenderer> SwordCharge;
  Ref<GameObject> collision;
  Ref<GameObject> Gaz;
  Color Base;
  bool zeroAtteintGaz = false;

 private:
  void drawMeter();
  void showClash(Vec2 at);
};

}  // namespace qv

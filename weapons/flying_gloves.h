// The flying gloves: a glove on each hand, white while the power hit is ready. A flick sends both
// gloves flying along the aim on their jets, dragging the fighter behind them; then they vanish and
// two fists fly on alone, and the gloves come back to the hands a moment later.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class CircleCollider2D;
class GameObject;
class HingeJoint2D;
class PointEffector2D;
class Rigidbody2D;

class Gauntlet : public Weapon, public WeaponFrame {
 public:
  static constexpr int kCooldown = 239;
  static constexpr int kUltTime = 150;
  static constexpr int kFlightUntil = 120;  // the gloves fly while UltTime is above this
  static constexpr int kJets = 119;         // the fists are fired at this UltTime
  static constexpr int kBack = 80;          // the gloves are seen again at this UltTime
  static constexpr float kJetImpulse = 25;

  const char* typeName() const override { return "Gauntlet"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Vec2 direction;
  Vec2 power;  // the remembered aim, frozen during the flight
  Ref<Rigidbody2D> rb;
  float speed = 25;
  float speedMain = 12;
  Ref<HingeJoint2D> BoomGrab;
  Ref<GameObject> AutreMain;
  Ref<GameObject> AutreGloves;
  int UltTime = 0;
  Ref<SpriteRenderer> imageGant, autreImageGant;
  int Cooldown = 0;
  Ref<PlayerDirection> Directionplayer;
  Ref<GameObject> Propulse1, Propulse2;
  Ref<GameObject> PunchJet1, PunchJet2;
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;
  std::string PowerAbility;

 private:
  void fly(float step);
  void fireJets();
  void showGloves(bool shown);
  void fire(GameObject* jet, const GameObject& glove, float angle);
};

}  // namespace qv

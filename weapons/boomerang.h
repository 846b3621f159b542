// The boomerang: held in the hand by a hinge and pulled toward the hand by a return force that grows
// with the square of the distance. Its power hit lets go of the hinge and throws it spinning along the
// remembered aim; after a hit it passes through fighters for a few steps and gets return impulses
// until it is caught again near the hand. Its own hit resolver hits harder in flight.
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/weapon_frame.h"

namespace qv {

class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class SpriteRenderer;
class WeaponCollisionManager;

class Boomerang : public Weapon, public WeaponFrame {
 public:
  static constexpr float kHeldPush = 11.5f, kHeldDamage = 0.145f;
  static constexpr float kThrownPush = 13, kThrownDamage = 0.15f;
  static constexpr float kSpeedCap = 50;
  static constexpr int kCatchAfter = 21;    // steps of flight before it can be caught
  static constexpr float kCatchWithin = 5;  // units from the hand
  static constexpr int kPassThrough = 20;   // TimeRepear after a hit: 18 steps on the ghost layer
  static constexpr int kFirstReturnAfterFighter = 80, kReturnEvery = 40;

  const char* typeName() const override { return "Boomerang"; }
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& contact) override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  bool held() const;

  Ref<GameObject> bras;  // the hand it returns to
  Vec2 direction;
  Vec2 power;  // the normalised aim of the last step whose aim was not zero
  Ref<Rigidbody2D> rb;
  float speed = 15;
  float retrunspeed = 0.5f;
  float Distance = 0;
  Ref<HingeJoint2D> BoomGrab;
  Ref<WeaponCollisionManager> BoomStat;
  int timeToRetakeBoomerang = 0;
  float Veloce = 0;
  Ref<GameObject> AutreBoomerang;
  int TimeRepear = 0;
  int InitialLayer = 0;
  Ref<GameObject> explosion;
  int timeRecoverBoomerang = 0;
  std::string PowerAbility = "whoosh";
  Ref<SpriteRenderer> ImageIsReady;  // the side's colour while in hand, white in flight

 private:
  void throwIt();
  void catchIt();
  void setStats(float push, float damage);
  void passThrough();
  void setLayers(int layerNumber);
  void showHit(Vec2 point);
  Vec2 towardHand() const;
};

}  // namespace qv

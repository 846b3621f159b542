// The grappling hook: a hook held in the hand, fired by the flick on a rope. A hook that strikes a
// surface, a weapon or a fighter anchors there (heavy drag) and hauls the hand toward it until the hand
// is within 2 units or the anchor's time runs out; one that strikes nothing comes back after its
// flight time, and an untagged object sends it back at once. The rope is drawn from the hook to the hand.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class GameObject;
class Rigidbody2D;
class SpriteRenderer;

class grappin : public Weapon, public WeaponFrame {
 public:
  static constexpr int kShotTime = 60;     // timeGrab at the shot
  static constexpr int kAnchorTime = 200;  // timeGrab at each anchoring contact
  static constexpr float kRetractDistance = 2;
  static constexpr float kReelDistance = 5;  // beyond it the anchored hook is reeled toward the hand
  static constexpr float kAnchoredDrag = 100, kAnchoredAngularDrag = 50;

  const char* typeName() const override { return "grappin"; }
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  // A hook out when the weapon is switched off (a knocked-out fighter) comes back with it.
  void onDisable() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> bras;          // the hand: the rope's far end, hauled while anchored
  Vec2 direction;
  Vec2 power;                    // the last aim that was not zero: the shot's direction
  Ref<GameObject> filDuGrappin;  // the rope's object, on only while the hook is out
  Ref<Rigidbody2D> rb;           // the flying hook's own body
  float speed = -8;              // negative: the anchor hauls the hand toward the hook
  float shoot = 12;
  int Cooldown = 0;
  float Distance = 0;
  Ref<GameObject> GrabStatic;  // the hook as held in the hand
  Ref<GameObject> GrabShoot;   // the hook in flight (this object)
  int GrabCount = 0;           // positive while anchored
  bool isGrab = true;          // the hook rests in the hand
  int timeGrab = 0;
  float maniment = 3000;
  std::string PowerAbility = "hook";
  Ref<SpriteRenderer> symboleUlt;  // on the held hook: the side's colour while it can be fired

  bool anchored() const { return GrabCount > 0; }

 private:
  void fire();
  void retract();
  void stopDead();
};

}  // namespace qv

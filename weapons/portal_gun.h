// The portal gun: the weapon arm swings it by a handling force, and every flick fires one of its two
// portals from the muzzle, the second one first, then the first, and so on. With both portals out,
// whatever walks into one comes out of the other (PortalController).
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class GameObject;
class Rigidbody2D;

class PortalGun : public Weapon, public WeaponFrame {
 public:
  static constexpr int kCooldown = 20;
  static constexpr int kKickFrom = 221;  // the kick runs only while the cooldown is at least this
  static constexpr float kLever = 5;     // the handling force pulls this far along the aim

  const char* typeName() const override { return "PortalGun"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override;  // its own and its portals'

  Ref<GameObject> SuperBullet1, SuperBullet2;
  Vec2 BulletSpeed;  // launch impulse in the portal's own axes; x is -Speed at each shot
  float Speed = 6;
  Vec2 direction;
  Vec2 Power;  // the last aim that was not zero
  int Cooldown = 0;
  Ref<Rigidbody2D> rb;
  float speed = 10;
  float maniment = 30;  // a plain force, not scaled by the step
  std::string PowerAbility1 = "warp", PowerAbility2 = "warp";
  int TimePortal = 0;  // 0: the second portal fires next

 private:
  void shoot();
};

}  // namespace qv

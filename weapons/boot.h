// The boot: worn on the shin, moved only by the fighter's legs. Its power hit kicks the leg upwards,
// and the first thing the boot touches after a kick sets off a blast. A trail behind the boot turns to
// the side's ready colour when the next kick is ready; a push around the boot shoves the other fighter.
// Both boots hurt only while they kick (weapons/kick_gate.h).
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/weapon_frame.h"

namespace qv {

class CircleCollider2D;
class GameObject;
class ParticleEffect;
class PointEffector2D;
class Rigidbody2D;
class WeaponCollisionManager;

class Boot : public Weapon, public ThrustFrame {
 public:
  static constexpr int kCooldown = 200;
  static constexpr float kLegSpeed = 2000;
  static constexpr Vec2 kKick{0, 75};
  static constexpr float kKnockBack = 1045;
  static constexpr float kKnockBackRadius = 1.61f;

  const char* typeName() const override { return "Boot"; }
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility, PowerAbilityExplosion}; }

  Ref<Rigidbody2D> rb;
  Ref<Jambe> vite, vite2;
  Ref<GameObject> YOYO;
  Ref<ParticleEffect> TrailYOYO;
  Ref<GameObject> ExplosionYoyo;
  bool GoOn = false;  // a kick is on and its first contact explodes
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;
  // Each boot's hit resolver and body, gated to kicking speed.
  Ref<WeaponCollisionManager> hits, otherHits;
  Ref<Rigidbody2D> otherBody;
  float damage = 0.025f;
  float kickSpeed = 2;  // units per second
  std::string PowerAbility = "whoosh";
  std::string PowerAbilityExplosion = "boom";

 private:
  void kick();
  void setTrail(Color color);
};

}  // namespace qv

// The ink brush: swung like a blade by a handling force, its power hit throws an ink blob (Encre)
// along the remembered aim. What the blob meets decides what the ink becomes; the brush carries the
// distance joint a linking blob ties to the struck body.
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/weapon_frame.h"

namespace qv {

class GameObject;
class Rigidbody2D;
class SpriteRenderer;

class Pinceau : public Weapon, public ThrustFrame {
 public:
  static constexpr int kCooldown = 225;
  static constexpr float kThrow = 140;      // impulse along the remembered aim
  static constexpr float kThrowVolume = 0.5f;

  const char* typeName() const override { return "Pinceau"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override;

  float speed = 3000;
  Ref<Rigidbody2D> rb;
  Ref<SpriteRenderer> ImageIsReady;
  std::string PowerAbility = "ink_1";
  Ref<GameObject> Encre;  // the blob

 private:
  void throwInk();
};

}  // namespace qv

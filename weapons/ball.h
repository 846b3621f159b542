// A bullet or rocket: it vanishes a few steps after its first contact and leaves its impact effect
// where it ends (a puff, or a rocket's blast).
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class ball : public Behaviour {
 public:
  // The countdown set by the first contact; the bullet goes at 1, so 4 steps later.
  static constexpr int kAfterContact = 5;
  static constexpr int kAfterWeapon = 4;
  static constexpr int kInstant = 2;

  const char* typeName() const override { return "ball"; }
  void onEnable() override { TimeDestroy = 0; }
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& contact) override;

  Ref<GameObject> shootExplosion;
  int TimeDestroy = 0;
  bool IsViolet = false;        // leaves no impact effect
  bool InstantDestroy = false;  // goes the step after its contact
};

}  // namespace qv

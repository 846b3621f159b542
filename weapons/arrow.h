// A flying arrow (or thrown spear): it points along its path until its first contact, then stops
// turning and vanishes 7 steps later, leaving its impact effect. One that touches nothing flies on.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;
class Rigidbody2D;

class arrow : public Behaviour {
 public:
  static constexpr int kStuckSteps = 8;  // the countdown set by the first contact; it vanishes at 1

  const char* typeName() const override { return "arrow"; }
  void start() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision&) override;

  Ref<Rigidbody2D> rb;
  float angleRot = 0;  // degrees taken off the flight angle so that the sprite points forward
  bool HasTouch = false;
  int TimeDestroy = 0;
  Ref<GameObject> shootExplosion;
};

}  // namespace qv

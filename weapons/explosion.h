// A blast: a circle that grows by one unit of scale every step and, at the first fighter it meets,
// switches its collider off and holds its size for a while. Blasts are pooled and switched off by
// their own timer; each time one is switched on it starts again from its first size, collider on.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class CircleCollider2D;
class Collider2D;

class explosion : public Behaviour {
 public:
  static constexpr int kHoldSteps = 200;

  const char* typeName() const override { return "explosion"; }
  void start() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider2D& other) override;
  void onCollisionEnter(const Collision& collision) override;

  Ref<CircleCollider2D> collision;
  bool STOP = false;
  int timeToReset = 1;
  float taille = 1;  // the scale of the next step; its first value is scene data

 private:
  void meet(int layer, bool byTrigger);
  float firstTaille_ = 1;
  bool started_ = false;
};

}  // namespace qv

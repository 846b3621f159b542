// A foot. When it lands on the ground it holds the fighter up for a while by lifting the body `rg`
// at a steady speed, and it tells the controller that the fighter touched the ground (which allows
// climbing, the power jump and the shield).
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class PlayerDirection;
class Rigidbody2D;

class Pied : public Behaviour {
 public:
  static constexpr float kStandBase = 5.5f;
  static constexpr float kBounceSpeed = 25;
  static constexpr int kHoldSteps = 100;
  static constexpr int kContactTime = 100;

  const char* typeName() const override { return "Pied"; }
  int executionOrder() const override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;

  Ref<Rigidbody2D> rg;
  Vec2 jump;
  bool haut = false;
  float puissanceJump = 2.5f;
  Ref<PlayerDirection> DirectionJoueur;
  int TimeControll = 0;

 private:
  void startHold(float speed);
  void touched();
};

}  // namespace qv

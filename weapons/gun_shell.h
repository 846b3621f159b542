// The stun shell: on striking a fighter it holds that fighter's weak points (the torsos) almost still,
// takes their balance away and twists them for 39 steps, then lets go and switches itself off. The
// first two weak points are held, and each gets its own drag back, so no part stays stiff.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;
class Rigidbody2D;

class GunShell : public Behaviour {
 public:
  static constexpr int kStunSteps = 40;  // the release comes at 1, 39 steps later
  static constexpr float kHoldDrag = 100;
  static constexpr float kSpin = 500;

  const char* typeName() const override { return "GunShell"; }
  void start() override { reset(); }
  void onEnable() override { reset(); }
  void onDisable() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& contact) override;

  bool Etat = false;  // a stun is running
  int timeDisapear = 0;
  Ref<GameObject> Parentstick;
  Ref<Rigidbody2D> Corps1, Corps2;
  float rotationSide = kSpin;

 private:
  void reset();
  void release();
  void hold(Rigidbody2D& body, float& savedDrag);
  float drag1_ = 0, drag2_ = 0;  // each held body's own drag, given back at the release
};

}  // namespace qv

// A simple enemy that dies on its first touch: hit by a weapon it gives the player a point, and if it
// touches the player's fighter first it costs the player life. A dead one vanishes after four ticks
// of its repeating call; switched on again, it comes back a little faster.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;
class PlayerDirection;
class Rigidbody2D;
class LifeBar;

class AiHp : public Behaviour {
 public:
  static constexpr float kTopSpeed = 7.5f;
  static constexpr float kTouchDamage = 0.15f;

  AiHp();
  const char* typeName() const override { return "Ai_HP"; }
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  void fixeJoueur();

  Ref<PlayerDirection> MouvementAi;
  bool HasTouch = false;
  Ref<Rigidbody2D> rb;
  float angleRot = 0;
  int time = 0;
  Ref<GameObject> yeuxNormal, yeuxMort;
  Ref<LifeBar> JoueurVIe;

 private:
  void die();
};

}  // namespace qv

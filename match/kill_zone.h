// The kill zone under the arena: any fighter that falls on it goes limp with no life left. When the
// player's fighter is the one that fell, the lose panel comes up. It also runs the optional reload
// countdown of the end screen with its rate prompt.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class BoxCollider2D;
class GameManager;
class GameObject;
class Rigidbody2D;

class KillZone : public Behaviour {
 public:
  static constexpr int kLiftFadeAt = 40;

  const char* typeName() const override { return "endgame"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  void onTriggerEnter(Collider2D& other) override;

  // One touch on the rate prompt, in screen pixels.
  void rateTouch(Vec2 screen);

  Ref<GameManager> GameManag;
  Ref<GameObject> RateButton;
  Ref<BoxCollider2D> Yes, No;
  Ref<GameObject> RightJoy, LeftJoy;
  Ref<GameObject> EndMessage;
  Ref<Rigidbody2D> rbjoueur1;
  int timeToReset = 1;

 private:
  void knockOutRed(GameObject& fighter);
  void raiseLosePanel();
};

// Whether an object carries a behaviour of that type name (a weapon the zone knows by its behaviour).
bool hasBehaviourNamed(const GameObject& object, const char* typeName);

}  // namespace qv

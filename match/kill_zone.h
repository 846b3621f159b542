// The kill zone under the arena: any fighter that falls on it goes limp with no life left. When the
// player's fighter is the one that fell, the lose panel comes up; once a duel is decided, a later fall
// (the winner walking off the arena's end) changes nothing. The zone is also the world's floor:
// a fighter that leaves the world without touching it (see match/world_edges.h) is judged by the
// mode's rules, which so far count it as fallen on the zone. It also runs the optional reload
// countdown of the end screen with its rate prompt.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class BoxCollider2D;
class DuelEnd;
class GameManager;
class GameObject;
class HealthBarEnemies;
class Rigidbody2D;

class KillZone : public Behaviour {
 public:
  static constexpr int kLiftFadeAt = 40;
  // Fighters come and go (pooled enemies, partners): the list the edges are watched for is made again
  // this often.
  static constexpr int kFighterScanSteps = 50;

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
  // A body part (or a boot) on the zone: who it belongs to goes limp, or the player loses.
  void land(GameObject& part);
  void knockOutRed(GameObject& fighter);
  void raiseLosePanel();
  void watchTheWorldsEdges();

  std::vector<Ref<HealthBarEnemies>> fighters_;
  std::vector<Ref<GameObject>> gone_;  // out of the world and already judged
  Ref<DuelEnd> duelEnd_;
  int sinceScan_ = kFighterScanSteps;
};

// Whether an object carries a behaviour of that type name (a weapon the zone knows by its behaviour).
bool hasBehaviourNamed(const GameObject& object, const char* typeName);

}  // namespace qv

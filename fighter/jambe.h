// One leg's scissor gait. The leg is driven one way until its hip stops it; while the stick pushes
// sideways the two legs swap directions each time they are spread past 45 degrees, which walks the
// fighter. It also sets the knee limits from where the arm points, so the shin folds the right way.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class GameObject;
class HingeJoint2D;
class PlayerDirection;
class Rigidbody2D;

class Jambe : public Behaviour {
 public:
  static constexpr float kSwapAngle = 45;
  static constexpr float kWalkPush = 0.4f;

  const char* typeName() const override { return "Jambe"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;

  // Scene data.
  Ref<Rigidbody2D> rb;
  Ref<GameObject> jambe2;
  Ref<GameObject> DirectionBras;
  Ref<GameObject> pied;
  float revSpeed = 450;
  int state = 0;
  bool droitier = true;

  // State.
  float anglejambe = 0;
  float direction = 0;
  int time = 0;
  Vec2 WeaponMoove;

  Jambe* otherLeg() const { return other_.get(); }

 private:
  void setFootLimits(float armX, float weaponX);
  void runGait(float armX, float weaponX);

  Ref<Jambe> other_;
  Ref<PlayerDirection> arm_;
  Ref<HingeJoint2D> footJoint_;
  Ref<HingeJoint2D> hipJoint_;
};

}  // namespace qv

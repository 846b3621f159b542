/*
 * Drives one leg's rotation and knee from a gait state. start caches the other leg, the arm and
 * the joints; a physics step then reads the hip angle, turns the body, sets the knee limits and
 * last runs the gait. The gait reads the other leg's angle and can write its state, so the two
 * legs depend on each other.
 */
#include "core/run_order.h"
#include "fighter/jambe.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/player_direction.h"

namespace qv {

int Jambe::executionOrder() const { return order::kLegs; }

void Jambe::start() {
  other_ = jambe2 ? jambe2->get<Jambe>() : nullptr;
  arm_ = DirectionBras ? DirectionBras->get<PlayerDirection>() : nullptr;
  footJoint_ = pied ? pied->get<HingeJoint2D>() : nullptr;
  hipJoint_ = object().get<HingeJoint2D>();
  if (!other_ || !arm_ || !footJoint_ || !rb)
    logWarning("Jambe on " + object().path() + ": missing other leg, arm, foot joint or body; the leg stays limp");
}

void Jambe::fixedUpdate() {
  if (hipJoint_) anglejambe = hipJoint_->jointAngle();
  // direction was set by the previous step's runGait, since the gait runs after this line. With
  // revSpeed 450 and a 0.02 s step, the leg turns 9 degrees.
  if (rb) rb->moveRotation(rb->rotation() + revSpeed * direction * engine().fixedDeltaTime());
  float armX = arm_ ? arm_->direction.x : 0;
  float weaponX = WeaponMoove.x;
  setFootLimits(armX, weaponX);
  runGait(armX, weaponX);
}

void Jambe::setFootLimits(float armX, float weaponX) {
  if (!footJoint_) return;
  JointLimits limits = armX > 0.1f || weaponX > 0.1f ? JointLimits{0, 90} : JointLimits{-90, 0};
  if (armX == 0 && weaponX == 0) {
    if (state == 1) limits = {-40, 0};
    if (state == 2) limits = {0, 40};
  }
  footJoint_->setLimits(limits);
}

void Jambe::runGait(float armX, float weaponX) {
  bool pushing = std::fabs(armX) > kWalkPush || std::fabs(weaponX) > kWalkPush;
  Jambe* other = other_.get();
  if (state == 2) {
    direction = 1;
    ++time;
    // From the third step in a state, a partner in the same state is sent the other way, which
    // keeps the legs opposed.
    if (time >= 3 && other && other->state == 2) other->state = 1;
    if (pushing && anglejambe < -kSwapAngle && other && other->anglejambe > kSwapAngle) {
      state = 1;
      time = 0;
    }
  } else if (state == 1) {
    direction = -1;
    ++time;
    if (time >= 3 && other && other->state == 1) other->state = 2;
    if (pushing && anglejambe > kSwapAngle && other && other->anglejambe < -kSwapAngle) {
      state = 2;
      time = 0;
    }
  }
}

}  // namespace qv

/*
 * Rights a torso with a turning speed carried between fixed steps, pausing while the stun added by
 * takeBlow is 1 or more.
 */
#include "core/run_order.h"
#include "fighter/equilibre.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

int Equilibre::executionOrder() const { return order::kTorso; }

void Equilibre::start() { rb2D = object().body(); }

void Equilibre::takeBlow(float blow) {
  bool down = std::fabs(wrapAngle(object().rotation())) > kDownDegrees;
  if (!down && !gettingUp()) stun = std::min(stun + blow, kMostStun);
}

void Equilibre::fixedUpdate() {
  float tilt = std::fabs(wrapAngle(object().rotation()));
  if (gettingUp()) --gettingUp_;
  if (stun >= 1) {
    // Shrinks faster while large: 300 becomes about 272, and falls below 1 after 36 steps.
    stun = (stun - 1) / 1.1f;
    if (stun < 1) gettingUp_ = tilt > kDownDegrees ? kGetUpSteps : kRecoverySteps;
  } else if (rb2D) {
    rb2D->moveRotation(rb2D->rotation() + revSpeed * engine().fixedDeltaTime());
  }
  // sin(tilt / 2): the pull is used at the next step.
  rot = object().orientationZ();
  // kPull is negative, so the turn opposes the tilt: 30 degrees gives about -1294 degrees per
  // second.
  revSpeed = kPull * rot;
}

}  // namespace qv

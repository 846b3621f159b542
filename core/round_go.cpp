#include "core/round_go.h"

#include "core/start_freeze.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"

namespace qv {

void roundGo::start() {
  sens = gameRandom().range(-5, 5);
  if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::fixedUpdate() {
  if (startFreezeHolds()) return;  // the bar's count starts with the fight
  if (++time <= kStartAfter) return;
  // A body is turned by the physics, so what it sweeps is pushed along instead of jumped through.
  if (Rigidbody2D* body = object().body())
    body->moveRotation(body->rotation() + turnSpeed);
  else
    object().rotate(turnSpeed);
}

}  // namespace qv

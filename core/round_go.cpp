#include "core/round_go.h"

#include "engine/object.h"
#include "engine/random.h"

namespace qv {

void roundGo::start() {
  sens = gameRandom().range(-5, 5);
  if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::fixedUpdate() {
  if (++time > kStartAfter) object().rotate(turnSpeed);
}

}  // namespace qv

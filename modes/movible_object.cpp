#include "modes/movible_object.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

void MovibleObject::reset() {
  state = 3;
  timePauseActual = timePauseMax;
  time1Actual = time1Max;
  time2Actual = time2Max;
}

// A body is moved by its speed, so whoever stands on it rides along; anything else is carried.
void MovibleObject::move(Vec2 speed) {
  Vec2 world = object().transformDirection(speed);
  if (Rigidbody2D* body = object().body())
    body->setVelocity(world);
  else
    object().translate({world * engine().fixedDeltaTime(), 0}, Space::World);
}

void MovibleObject::fixedUpdate() {
  switch (state) {
    case 3:
      move({});
      if (--timePauseActual <= 0) {
        state = 1;
        time1Actual = time1Max;
      }
      break;
    case 1:
      move(Moove1);
      if (--time1Actual <= 0) {
        state = 2;
        time2Actual = time2Max;
      }
      break;
    case 2:
      move(Moove2);
      if (--time2Actual <= 0) {
        state = 3;
        timePauseActual = timePauseMax;
      }
      break;
  }
}

}  // namespace qv

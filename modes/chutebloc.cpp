/*
 * The first collision loads the counter; each physics step then writes it as the scale before
 * lowering it.
 */
#include "modes/chutebloc.h"

#include "engine/object.h"

namespace qv {

void chutebloc::onCollisionEnter(const Collision&) {
  if (time == 0) time = kAuthoredScale;
}

void chutebloc::fixedUpdate() {
  if (time <= 0) return;
  object().setLocalScale({time, time, time});
  time -= kShrinkPerStep;
  if (time < kGoneBelow) object().setActive(false);
}

}  // namespace qv

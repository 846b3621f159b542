// The permanent push around a weapon (the knife, the boot): a point effector on a trigger circle that
// shoves the other fighter's parts away whenever they come within its radius.
#pragma once

#include "engine/physics/physics.h"

namespace qv {

inline void setKnockBack(PointEffector2D* effector, CircleCollider2D* area, float force, float radius) {
  if (effector) effector->forceMagnitude = force;
  if (area) area->setRadius(radius);
}

}  // namespace qv

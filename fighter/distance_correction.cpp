/*
 * Saves a position and rotation and restores them on disable, with z set to 0.
 */
#include "fighter/distance_correction.h"

#include "engine/object.h"

namespace qv {

void DistanceCorrection::remember() {
  InitPosition = object().position().xy();
  InitRotation = object().rotation();
}

void DistanceCorrection::onDisable() { object().setPositionAndRotation({InitPosition, 0}, InitRotation); }

}  // namespace qv

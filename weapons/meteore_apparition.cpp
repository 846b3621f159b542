/*
 * Starts a repeating drop once the pool is filled, each drop taking a fresh random x; without a
 * template no timer is started.
 */
#include "weapons/meteore_apparition.h"

#include "core/start_freeze.h"
#include "engine/object.h"
#include "engine/random.h"

namespace qv {

MeteoreApparition::MeteoreApparition() { bind("CreaBlocs", [this] { CreaBlocs(); }); }

void MeteoreApparition::start() {
  if (fillPool()) invokeRepeating("CreaBlocs", fireTime, fireTime);
}

void MeteoreApparition::CreaBlocs() {
  if (!Enable || startFreezeHolds()) return;
  xpos = gameRandom().range(MinPosition, MaxPosition);
  // xpos is an offset: a spawner at x = 5 that draws -25 drops at -20.
  dropAt({object().position().x + xpos, kHeight, 0});
}

}  // namespace qv

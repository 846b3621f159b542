/*
 * Once the pool fills, a repeating named call draws a random height and x and hands the spot to
 * the pool. A tick that falls in the start freeze is skipped, not postponed.
 */
#include "modes/createrrain.h"

#include "core/start_freeze.h"
#include "engine/random.h"

namespace qv {

Createrrain::Createrrain() { bind("CreaBlocs", [this] { CreaBlocs(); }); }

void Createrrain::start() {
  if (fillPool()) invokeRepeating("CreaBlocs", TimeDepartBloc, fireTime);
}

void Createrrain::CreaBlocs() {
  if (startFreezeHolds()) return;  // nothing drops on fighters that cannot move yet
  ypos = gameRandom().range(hauteurObjectmin, hauteurObjectmax);
  mirroir = gameRandom().range(0, 2);
  xpos = gameRandom().range(MinPosition, MaxPosition);
  blocPoolPosition = {xpos, ypos};
  dropAt({xpos, ypos, 0});
}

}  // namespace qv

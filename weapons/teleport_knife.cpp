/*
 * Steps the slice's teleport with every body riding; the shared move and release still leave the
 * slice itself out.
 */
#include "weapons/teleport_knife.h"

#include "engine/object.h"

namespace qv {

void teleportKnife::fixedUpdate() {
  ++time;
  if (time == kGhost && PointToChange) transfer::setColliders(*PointToChange, false, kSliceName);
  if (time == kMove) teleport_carry::land(*this, object(), kShare, transfer::everyBody);
  if (time >= kRelease) teleport_carry::release(*this, object(), transfer::everyBody);
}

}  // namespace qv

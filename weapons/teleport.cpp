/*
 * Counts steps and hands each stage to the shared transfer code, with one filter for all three so
 * that whatever loses its colliders gets them back.
 */
#include "weapons/teleport.h"

#include "engine/object.h"
#include "fighter/destroyer_manager.h"

namespace qv {

bool teleport::rides(const GameObject& object) { return !object.get<DestroyerManager>(); }

void teleport::fixedUpdate() {
  ++time;
  if (time == kGhost && PointToChange) transfer::setColliders(*PointToChange, false, {}, rides);
  if (time == kMove) teleport_carry::land(*this, object(), kShare, rides);
  if (time >= kRelease) teleport_carry::release(*this, object(), rides);
}

}  // namespace qv

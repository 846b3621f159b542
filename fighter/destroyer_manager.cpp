/*
 * Counts fixed steps, then clears the count and switches its object off.
 */
#include "fighter/destroyer_manager.h"

#include "engine/object.h"

namespace qv {

void DestroyerManager::fixedUpdate() {
  if (++time >= timeToDesactive) {
    time = 0;
    object().setActive(false);
  }
}

}  // namespace qv

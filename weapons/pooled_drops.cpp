/*
 * Fills a pool of inactive copies and hands out the first idle one, with activeSelf() as the sole
 * mark of a busy copy.
 */
#include "weapons/pooled_drops.h"

#include "engine/log.h"
#include "engine/object.h"

namespace qv {

bool PooledDrops::fillPool() {
  if (!bloc) {
    logWarning(std::string(typeName()) + ": " + object().path() + " has nothing to drop");
    return false;
  }
  for (int i = 0; i < pooledAmount; ++i) {
    GameObject& copy = engine().spawn(bloc, &object());
    copy.setActive(false);
    blocs.push_back(&copy);
  }
  return true;
}

GameObject* PooledDrops::dropAt(Vec3 at) {
  for (Ref<GameObject>& copy : blocs) {
    // Empty references are passed over too; when no copy is idle the caller gets null.
    if (!copy || copy->activeSelf()) continue;
    copy->setPositionAndRotation(at, object().rotation());
    copy->setActive(true);
    return copy.get();
  }
  return nullptr;
}

}  // namespace qv

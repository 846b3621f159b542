/*
 * Looks the marker up on the object: hasTelepoter accepts a disabled one, travelsAlone does not.
 */
#include "weapons/telepoter_manager.h"

#include "engine/object.h"

namespace qv {

bool hasTelepoter(const GameObject& object) { return object.get<TelepoterManager>() != nullptr; }

bool travelsAlone(const GameObject& object) {
  auto* marker = object.get<TelepoterManager>();
  return marker && marker->enabled();
}

}  // namespace qv

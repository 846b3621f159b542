/*
 * Selects the bodies to stiffen by giving transfer::bodiesOf a filter that rejects objects for
 * which hasTelepoter is true.
 */
#include "weapons/electric_effects.h"

#include "weapons/fighter_transfer.h"
#include "weapons/telepoter_manager.h"

namespace qv::electric {

std::vector<Rigidbody2D*> stiffenable(GameObject& owner) {
  return transfer::bodiesOf(owner, [](const GameObject& o) { return !hasTelepoter(o); });
}

}  // namespace qv::electric

/*
 * Lifts the object while its countdown is at least 1; each overlapping ground collider adds its
 * own half unit, so two in one step lift it by one.
 */
#include "fighter/propulseur_position.h"

#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

void PropulseurPosition::onTriggerStay(Collider2D& other) {
  GameObject& o = other.object();
  if (time >= 1 && (o.compareTag("sol") || o.compareTag("rebond"))) object().translate({0, 0.5f, 0}, Space::World);
}

}  // namespace qv

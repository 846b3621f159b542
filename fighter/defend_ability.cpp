/*
 * Grows the shield each fixed step until it is full or struck, copying size to the object's scale
 * after each change.
 */
#include "fighter/defend_ability.h"

#include "engine/object.h"

namespace qv {

void DefendAbility::applySize() { object().setLocalScale({size, size, size}); }

void DefendAbility::start() { baseSize = object().localScale().x; }

void DefendAbility::onEnable() {
  size = baseSize;
  applySize();
  attackedShield = false;
  reachMaxSize = false;
}

void DefendAbility::fixedUpdate() {
  if (size < sizeMax && !attackedShield) {
    size += growFactor;
    applySize();
  }
  // With sizeMax 6 this holds above 5, so weapons start to count slightly before growth ends.
  if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void DefendAbility::onCollisionEnter(const Collision& collision) {
  if (!collision.object || !collision.object->compareTag("arme") || !reachMaxSize) return;
  attackedShield = true;
  if (size > 0) {
    size -= 1;
    applySize();
  }
}

}  // namespace qv

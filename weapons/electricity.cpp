#include "weapons/electricity.h"

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "fighter/pied.h"
#include "weapons/electric_effects.h"
#include "weapons/fighter_transfer.h"
#include "weapons/telepoter_manager.h"

namespace qv {

void electricity::onTriggerEnter(Collider2D& other) {
  GameObject& entering = other.object();
  ParentStick = transfer::ownerOf(entering);
  GameObject& owner = *ParentStick;
  if (!hasTelepoter(entering)) transfer::setColliders(owner, false);
  for (Rigidbody2D* body : electric::stiffenable(owner)) {
    if (auto* foot = body->object().get<Pied>()) foot->haut = false;
    body->setConstraints(freeze::kRotation);
    if (source) source->playOneShot(PowerAbility1, 1);
  }
}

}  // namespace qv

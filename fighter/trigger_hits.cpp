/*
 * Builds a contact by hand from a trigger entry and hands it to the resolver on the same object.
 */
#include "fighter/trigger_hits.h"

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/hit_resolution.h"

namespace qv {

void TriggerHits::onTriggerEnter(Collider2D& other) {
  auto* hits = object().get<WeaponCollisionManager>();
  // The resolver is called directly, so its enabled flag has to be checked here.
  if (!hits || !hits->enabled() || other.isTrigger() || other.object().compareTag("arme")) return;
  Collision contact;
  contact.collider = &other;
  contact.object = &other.object();
  contact.body = other.attachedBody();
  // A collider without a body stands in with its own object and position.
  contact.bodyObject = contact.body ? &contact.body->object() : &other.object();
  contact.points = {contact.body ? contact.body->worldCenterOfMass() : other.object().position().xy()};
  hits->onCollisionEnter(contact);
}

}  // namespace qv

#include "weapons/explosion.h"

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

void explosion::start() {
  collision = object().get<CircleCollider2D>();
  firstTaille_ = taille;
  started_ = true;
}

// A blast that kept its stop, size and pause from its last use would hurt nothing and grow without
// end, so every use starts afresh.
void explosion::onEnable() {
  if (!started_) return;
  STOP = false;
  timeToReset = 1;
  taille = firstTaille_;
  if (collision) collision->setEnabled(true);
}

void explosion::fixedUpdate() {
  if (timeToReset >= 2) {
    --timeToReset;
    return;
  }
  object().setLocalScale({taille, taille, taille});
  taille += 1;
}

void explosion::onTriggerEnter(Collider2D& other) { meet(other.object().layer(), true); }

void explosion::onCollisionEnter(const Collision& contact) {
  if (contact.object) meet(contact.object->layer(), false);
}

void explosion::meet(int layer, bool byTrigger) {
  if (STOP) return;
  bool fighter = layer == layer::kRedBody || layer == layer::kBlueBody || (byTrigger && layer == layer::kGhost);
  if (!fighter) return;
  if (collision) collision->setEnabled(false);
  STOP = true;
  timeToReset = kHoldSteps;
}

}  // namespace qv

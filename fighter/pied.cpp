/*
 * Turns ground contacts into a timed upward push of the body and a fresh contact time on the
 * controller. Entering a contact arms the push, and fixedUpdate applies it until a contact ends or
 * the count runs out.
 */
#include "core/run_order.h"
#include "fighter/pied.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/player_direction.h"

namespace qv {

int Pied::executionOrder() const { return order::kFeet; }

void Pied::touched() {
  if (DirectionJoueur) DirectionJoueur->ColTime = kContactTime;
}

void Pied::startHold(float speed) {
  jump.y = speed;
  TimeControll = 0;
  haut = true;
  touched();
}

void Pied::onCollisionEnter(const Collision& collision) {
  if (!collision.object) return;
  if (collision.object->compareTag("sol")) startHold(puissanceJump + kStandBase);
  if (collision.object->compareTag("rebond")) startHold(kBounceSpeed);
}

// Leaving a contact ends the hold whatever its tag, but only ground and bounce pads renew the
// contact time.
void Pied::onCollisionExit(const Collision& collision) {
  haut = false;
  if (collision.object && (collision.object->compareTag("sol") || collision.object->compareTag("rebond"))) touched();
}

void Pied::fixedUpdate() {
  if (haut && rg) rg->movePosition(rg->position() + jump * engine().fixedDeltaTime());
  // Tested after the move, so an uninterrupted hold lifts for 101 steps.
  if (++TimeControll > kHoldSteps) haut = false;
}

}  // namespace qv

/*
 * Runs a stun from a collision to its release. A hit on a body layer picks the weak points, saves
 * their drag and sets Etat; the fixed steps then twist them and count down. Release gives
 * everything back, either at the end of the count or when the shell is switched off early.
 */
#include "weapons/gun_shell.h"

#include <utility>

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "fighter/equilibre.h"

namespace qv {

namespace {

void setBalance(Rigidbody2D* body, bool on) {
  if (Equilibre* balance = body ? body->object().get<Equilibre>() : nullptr) balance->setEnabled(on);
}

}  // namespace

void GunShell::reset() {
  timeDisapear = 0;
  Etat = false;
}

void GunShell::onCollisionEnter(const Collision& contact) {
  GameObject* other = contact.object;
  // A second contact during a stun must be ignored: hold() would otherwise save kHoldDrag as a
  // body's own drag.
  if (Etat || !other) return;
  if (other->layer() != layer::kBlueBody && other->layer() != layer::kRedBody) return;
  Parentstick = other->parent();
  rotationSide = gameRandom().range(0, 2) == 0 ? kSpin : -kSpin;
  if (Parentstick)
    Parentstick->visit([this](GameObject& part) {
      Rigidbody2D* body = part.body();
      // The body must sit on this very part, so that one reached through another object is not
      // taken.
      if (!part.compareTag("pointfaible") || !body || &body->object() != &part) return;
      if (!Corps1) {
        Corps1 = body;
        hold(*body, drag1_);
      } else if (!Corps2) {
        Corps2 = body;
        hold(*body, drag2_);
      }
    });
  Etat = true;
  timeDisapear = kStunSteps;
}

void GunShell::hold(Rigidbody2D& body, float& savedDrag) {
  savedDrag = body.linearDrag();
  body.setLinearDrag(kHoldDrag);
  setBalance(&body, false);
}

void GunShell::fixedUpdate() {
  if (!Etat) return;
  --timeDisapear;
  float dt = object().engine().fixedDeltaTime();
  for (Rigidbody2D* body : {Corps1.get(), Corps2.get()})
    if (body) body->addAngularImpulse(rotationSide * dt);
  // The count goes from 40 to 1 in 39 steps, and the last twist is given just before the release.
  if (timeDisapear == 1) {
    release();
    object().setActive(false);
  }
}

void GunShell::release() {
  for (auto [body, drag] : {std::pair{Corps1.get(), drag1_}, std::pair{Corps2.get(), drag2_}}) {
    if (!body) continue;
    body->setLinearDrag(drag);
    setBalance(body, true);
  }
  // Emptied so that the next hit finds both slots free, since onCollisionEnter fills only empty
  // ones.
  Corps1.reset();
  Corps2.reset();
}

void GunShell::onDisable() {
  if (Corps1) release();
  reset();
}

}  // namespace qv

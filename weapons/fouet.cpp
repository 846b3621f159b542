/*
 * Drives the tip of the lash: the aim sets a target out from the hand, one force pushes the tip
 * along the aim, another pulls it to the target, and the tip's speed switches the knock-back
 * object.
 */
#include "weapons/fouet.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"

namespace qv {

void fouet::start() {
  yoyo::start(*this, object());
  nbFilCoin = filDuYoyo ? filDuYoyo->pointCount() : 0;
}

void fouet::fixedUpdate() {
  float dt = engine().fixedDeltaTime();
  yoyo::tick(*this);
  YoyoMoove = takeAim(*this, *this);
  Vec2 hand = Bras ? Bras->position().xy() : object().position().xy();
  Vec2 target = hand + YoyoMoove * kReach;
  if (PositionCible) PositionCible->setPosition({target.x, target.y, PositionCible->position().z});
  if (cooldown::ready(Cooldown)) stepGesture(*this, YoyoMoove.normalized());
  directionChosen = false;  // nothing to launch
  if (rb) {
    if (yoyoPower <= 0) rb->setConstraints(freeze::kNone);
    Vec2 d = target - rb->position();
    rb->addForce(YoyoMoove * (speed * dt));
    // At distance 2 the pull is 8 * dt, at 10 it is 1000 * dt, so a tip near its target is barely
    // pulled.
    rb->addForce(d * (d.sqrLength() * dt));
    // The lash's crack: its push works while the tip flies, not while it hangs.
    if (KnockBack) KnockBack->object().setActive(rb->velocity().sqrLength() > kCrackSpeed * kCrackSpeed);
  }
  yoyo::showReady(*this);
  yoyo::damp(*this);
}

}  // namespace qv

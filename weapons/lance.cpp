/*
 * Pushes the body along the aim each fixed step and, once a flick is released, runs a series of
 * thrusts timed by the cooldown. launch() sets Cooldown to 200 and freezes the body's rotation,
 * and thrust() slides the hinge anchor while Cooldown is above 130. The step that finds it at
 * exactly 130 puts the anchor back at rest and lifts the freeze.
 */
#include "weapons/lance.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"

namespace qv {

void Lance::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  if (!rb || !JointManche) logWarning("Lance on " + object().path() + ": missing body or hinge; the thrusts are off");
}

void Lance::fixedUpdate() {
  tickThrust(*this);
  float dt = engine().fixedDeltaTime();
  if (rb) rb->addForce(YoyoMoove * (speed * dt));
  bool released = thrustAim(*this, takeAim(*this, *this));

  if (released) launch();
  if (Cooldown > kThrustsUntil) thrust();
  if (Cooldown == kThrustsUntil) {
    if (JointManche) JointManche->setAnchor(kRestAnchor);
    if (rb) rb->setConstraints(freeze::kNone);
  }
  if (cooldown::ready(Cooldown) && ImageIsReady) ImageIsReady->setColor(ready::colour(isBlue));
}

void Lance::launch() {
  if (ImageIsReady) ImageIsReady->setColor(ready::kWhite);
  yoyoPower = 30;
  Cooldown = kCooldown;
  directionChosen = false;
  if (rb) rb->setConstraints(freeze::kRotation);
}

// From the rest anchor at y = -0.1, steps of 0.08 pass 0.65 on the tenth (0.70), which turns the
// thrust back at two thirds of that pace. The limits are tested after the move, so the anchor can
// overshoot either one by up to a step.
void Lance::thrust() {
  if (!JointManche) return;
  Vec2 anchor = JointManche->anchor();
  if (AvantArriere) {
    anchor = {0, anchor.y - NewAnchorSpeed / 1.5f};
    avant = false;
  } else {
    anchor = {0, anchor.y + NewAnchorSpeed};
    if (rb) rb->addForce(YoyoPower * (kForwardForce * speed * engine().fixedDeltaTime()));
    if (!avant) {
      if (source) source->playOneShot(PowerAbility, 1);
      avant = true;
    }
  }
  JointManche->setAnchor(anchor);
  if (anchor.y > kFrontAnchor) AvantArriere = true;
  if (anchor.y < kRestAnchor.y) AvantArriere = false;
}

WeaponStatus Lance::status() const {
  WeaponStatus s;
  s.cooldown = Cooldown;
  s.powerhitReady = PowerhitReady;
  s.power = Cooldown > kThrustsUntil;
  return s;
}

}  // namespace qv

/*
 * Building blocks for a shooting weapon's step, which pass their state through the frame.
 * shooterAim() has to run before shooterGate(), because the gate reads the direction the aim left
 * there.
 */
#include "weapons/shooter_frame.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"

namespace qv {

void startShooter(ShooterFrame& frame, GameObject& weapon) {
  resolveWeaponContext(frame, weapon, nullptr, nullptr);
  frame.rb = weapon.body();
}

void shooterAim(ShooterFrame& frame) {
  frame.direction = takeAim(frame, frame).normalized();
  rememberAim(frame.Power, frame.direction);
  addHandling(frame, frame.rb.get(), frame.maniment);
}

bool shooterGate(ShooterFrame& frame, bool open, const ReadyColours& colours) {
  ready::paint(frame.gunsprite.get(), open ? colours.ready(frame.isBlue) : colours.recharging);
  // While the gate is closed the gesture is not stepped at all, so nothing advances it during the
  // cooldown.
  return open && stepGesture(frame, frame.direction);
}

void startCooling(ShooterFrame& frame, int steps, const ReadyColours& colours) {
  frame.Cooldown = steps;
  ready::paint(frame.gunsprite.get(), colours.recharging);
}

void kickWhileAbove(ShooterFrame& frame, bool freeAfter) {
  if (frame.Cooldown >= kKickFrom) {
    kick(frame, frame.Power);
  } else if (freeAfter && frame.rb) {
    // Runs on every call below the threshold, so constraints set elsewhere last only until the
    // next one.
    frame.rb->setConstraints(freeze::kNone);
  }
}

void kick(ShooterFrame& frame, Vec2 along, float factor) {
  Rigidbody2D* body = frame.rb.get();
  if (!body) return;
  float dt = body->object().engine().fixedDeltaTime();
  // With speed 15, factor 0.5 and a step of 0.02 s, a unit `along` moves the body by 0.15.
  body->movePosition(body->position() + along * (frame.speed * factor * dt));
}

void playClip(const ShooterFrame& frame, const std::string& clip) {
  if (frame.source) frame.source->playOneShot(clip, 1);
}

}  // namespace qv

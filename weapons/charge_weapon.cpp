/*
 * Carries a charge weapon through its cycle by way of the shared ChargeFrame: releaseCharge
 * launches and sets the RecupHit countdown, spendCharge empties the meter and raises
 * zeroAtteintGaz, refillCharge fills it, and chargeRecovering lowers the flag at full. Draining
 * the meter and running the countdown are left to the caller.
 */
#include "weapons/charge_weapon.h"

#include "engine/object.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/line_renderer.h"

namespace qv {

void startCharge(ChargeFrame& frame) {
  if (frame.SwordCharge) frame.Base = frame.SwordCharge->startColor;
}

void chargeAim(ChargeFrame& frame) {
  // The locked aim survives the round trip: a Powerhit of (0.6, 0.8) halves to (0.3, 0.4), and
  // remembering that doubled gives (0.6, 0.8) again.
  if (frame.RecupHit >= charge::kAimLock)
    frame.direction = frame.Powerhit / 2;
  else
    frame.direction = takeAim(frame, frame);
  rememberAim(frame.Powerhit, frame.direction, 2);
  frame.direction = frame.direction.normalized();
  stepGesture(frame, frame.direction);
  ++frame.timeFirsAtt;
}

bool chargeRecovering(ChargeFrame& frame) {
  // A full meter alone does not count; the flag must still be up, so the colour is restored once
  // per power hit.
  if (charge::full(frame.Propulsion) && frame.zeroAtteintGaz) {
    frame.zeroAtteintGaz = false;
    if (frame.SwordCharge) frame.SwordCharge->startColor = frame.Base;
    return false;
  }
  return frame.zeroAtteintGaz;
}

void spendCharge(ChargeFrame& frame) {
  frame.Powerhit = {};
  // Set to exactly zero, so any overshoot is dropped before refilling starts.
  frame.Propulsion = 0;
  if (frame.Gaz) frame.Gaz->setActive(false);
  frame.zeroAtteintGaz = true;
}

void releaseCharge(ChargeFrame& frame) {
  drawCharge(frame);
  if (charge::gateOpen(frame.Propulsion, frame)) {
    if (frame.source) frame.source->playOneShot(frame.PowerAbility, 1);
    frame.RecupHit = charge::kPowerSteps;
    if (frame.Gaz) frame.Gaz->setActive(true);
    if (frame.SwordCharge) frame.SwordCharge->startColor = {0, 0, 0, 1};
  }
  frame.directionChosen = false;
}

void refillCharge(ChargeFrame& frame) {
  frame.Propulsion = charge::refill(frame.Propulsion);
  drawCharge(frame);
}

void drawCharge(ChargeFrame& frame) {
  if (frame.SwordCharge) frame.SwordCharge->setPoint(1, {0, frame.Propulsion, 0});
}

WeaponStatus chargeStatus(const ChargeFrame& frame) {
  WeaponStatus s;
  s.charge = frame.Propulsion;
  s.powerhitReady = frame.PowerhitReady;
  // Launched and not yet spent: the countdown runs and the meter has not passed zero.
  s.power = frame.RecupHit > 0 && !frame.zeroAtteintGaz;
  return s;
}

}  // namespace qv

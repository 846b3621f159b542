// What the charge-meter weapons (the sword, the hammer) share on top of the frame: the remembered aim
// Powerhit at twice the raw aim, the aim lock of the power hit's countdown, the meter drawn as a line
// strip that turns black from launch until it is full again, the jet shown while the power hit runs,
// and the launch behind the meter's gate.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class GameObject;
class LineRenderer;

struct ChargeFrame : WeaponFrame {
  Vec2 Powerhit;  // twice the last raw aim that was not zero: the power hit's way and the legs' push
  Vec2 direction;
  int RecupHit = 0;
  float Propulsion = 0;  // the charge meter
  Color Base;
  bool zeroAtteintGaz = false;
  Ref<GameObject> Gaz;
  Ref<LineRenderer> SwordCharge;
  Ref<GameObject> Jambe1, Jambe2;
  std::string PowerAbility;
};

// On start, after the context: the meter's own colour is kept in Base.
void startCharge(ChargeFrame& frame);

// Steps 2 to 6: the aim (held on the flick while the countdown is at the aim lock or above), the
// remembered aim, the normalised direction, the gesture and the start lock's count.
void chargeAim(ChargeFrame& frame);

// The recharge watch: once the meter is full again after a power hit its colour comes back. True while
// a spent meter is still refilling.
bool chargeRecovering(ChargeFrame& frame);

// The power hit ran the meter past zero: the jet stops and the meter waits to refill.
void spendCharge(ChargeFrame& frame);

// On directionChosen: launches when the gate is open, and the release is used up either way.
void releaseCharge(ChargeFrame& frame);

// The repeating refill call.
void refillCharge(ChargeFrame& frame);

void drawCharge(ChargeFrame& frame);

WeaponStatus chargeStatus(const ChargeFrame& frame);

}  // namespace qv

/*
 * Holds the steps weapons share, working on the plain frames they derive from. A weapon resolves
 * its context on start; each step it then takes the raw aim and passes a normalised direction to
 * the gesture, which arms on a push and reports the release. The thrust pair wraps the same
 * gesture with a cooldown and a remembered aim.
 */
#include "weapons/weapon_frame.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "weapons/aim_source.h"

namespace qv {

void resolveWeaponContext(WeaponContext& context, GameObject& weapon, GameObject* thigh1, GameObject* thigh2) {
  Engine& engine = weapon.engine();
  // A source set beforehand is kept, while the manager, legs and controller are overwritten. The
  // manager comes before the controller because that search takes it.
  if (!context.source) {
    GameObject* effects = engine.find("SoundEffect");
    context.source = effects ? effects->get<AudioSource>() : nullptr;
  }
  GameObject* gmObject = engine.find("GameManager");
  context.SkinChoose = gmObject ? gmObject->get<GameManager>() : nullptr;
  context.Jambecode1 = thigh1 ? thigh1->get<Jambe>() : nullptr;
  context.Jambecode2 = thigh2 ? thigh2->get<Jambe>() : nullptr;
  context.DirPlayer = findWeaponController(weapon, context.PlayerOneOrTwo, context.SkinChoose.get());
}

AimReading readWeaponAim(const WeaponContext& context) {
  return readAim(context.PlayerOneOrTwo, context.DirPlayer.get(), context.SkinChoose.get(),
                 context.leftJoystick.get(), context.rightJoystick.get());
}

Vec2 takeAim(const WeaponContext& context, PowerGesture& gesture) {
  AimReading reading = readWeaponAim(context);
  // Without a stick the finger flag keeps its last value.
  if (reading.fromStick) gesture.JoystickOnZero = reading.touching;
  return reading.raw;
}

bool stepGesture(PowerGesture& gesture, Vec2 direction) {
  // Arming needs a length above about 0.45 and the 101st counted step or later; the release needs
  // exactly zero and the finger off. Anything between leaves the gesture as it was.
  if (direction.sqrLength() > 0.2f && startLockOver(gesture)) gesture.PowerhitReady = true;
  if (direction.sqrLength() == 0 && gesture.PowerhitReady && !gesture.JoystickOnZero) {
    gesture.PowerhitReady = false;
    gesture.directionChosen = true;
    return true;
  }
  return false;
}

void pushLegs(const WeaponContext& context, Vec2 push) {
  if (context.Jambecode1) context.Jambecode1->WeaponMoove = push;
  if (context.Jambecode2) context.Jambecode2->WeaponMoove = push;
}

void tickThrust(ThrustFrame& frame) {
  ++frame.timeFirsAtt;
  cooldown::tick(frame.Cooldown);
  --frame.yoyoPower;
}

bool thrustAim(ThrustFrame& frame, Vec2 raw) {
  frame.YoyoMoove = raw.normalized();
  // A cooldown set to 200 is 199 after the next tick, so the aim is held for 50 steps, 199 to 150.
  // On a release the aim is zero, which is not remembered, so YoyoPower still holds the flick.
  if (frame.Cooldown < ThrustFrame::kFreeze) rememberAim(frame.YoyoPower, frame.YoyoMoove);
  if (!cooldown::ready(frame.Cooldown)) return false;
  return stepGesture(frame, frame.YoyoMoove);
}

void ready::paint(SpriteRenderer* indicator, Color colour) {
  if (indicator) indicator->setColor(colour);
}

}  // namespace qv

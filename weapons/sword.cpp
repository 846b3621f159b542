#include "core/run_order.h"
#include "weapons/sword.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/line_renderer.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "weapons/aim_source.h"

namespace qv {

Sword::Sword() { bind("recupstate", [this] { recupstate(); }); }

int Sword::executionOrder() const { return order::kWeapon; }

void Sword::start() {
  if (!source) {
    GameObject* effects = engine().find("SoundEffect");
    source = effects ? effects->get<AudioSource>() : nullptr;
  }
  GameObject* gmObject = engine().find("GameManager");
  SkinChoose = gmObject ? gmObject->get<GameManager>() : nullptr;
  invokeRepeating("recupstate", 0.7, 0.4);
  if (SwordCharge) Base = SwordCharge->startColor;
  Jambecode1 = Jambe1 ? Jambe1->get<Jambe>() : nullptr;
  Jambecode2 = Jambe2 ? Jambe2->get<Jambe>() : nullptr;
  DirPlayer = findWeaponController(object(), PlayerOneOrTwo);
  if (!rbSword || !SwordCharge || !Gaz)
    logWarning("Sword on " + object().path() + ": missing blade body, meter or gas jet; the power hit is off");
}

void Sword::fixedUpdate() {
  if (Jambecode1) Jambecode1->WeaponMoove = Powerhit;
  if (Jambecode2) Jambecode2->WeaponMoove = Powerhit;

  aim();
  if (direction.sqrLength() != 0) Powerhit = direction * 2;
  direction = direction.normalized();

  if (direction.sqrLength() > 0.2f && timeFirsAtt > kStartLock) PowerhitReady = true;
  if (direction.sqrLength() == 0 && PowerhitReady && !JoystickOnZero) {
    PowerhitReady = false;
    directionChosen = true;
  }
  ++timeFirsAtt;

  if (Propulsion <= kFull && zeroAtteintGaz) {
    zeroAtteintGaz = false;
    setMeterColor(Base);
  } else if (zeroAtteintGaz && Propulsion > kLegsBack) {
    Powerhit = {};
  }

  if (RecupHit > 0) {
    --RecupHit;
    runPowerHit();
  }
  if (directionChosen) release();
}

void Sword::aim() {
  if (RecupHit >= kAimLock) {
    direction = Powerhit / 2;
    return;
  }
  AimReading reading = readAim(PlayerOneOrTwo, DirPlayer.get(), SkinChoose.get(), leftJoystick.get(),
                               rightJoystick.get());
  direction = reading.raw;
  if (reading.fromStick) JoystickOnZero = reading.touching;
}

void Sword::runPowerHit() {
  if (Propulsion <= 0) {
    Propulsion += kBurn;
    drawMeter();
    if (rbSword) rbSword->movePosition(rbSword->position() + Powerhit * (speed2 * engine().fixedDeltaTime()));
  } else {
    Powerhit = {};
    Propulsion = 0;
    if (Gaz) Gaz->setActive(false);
    zeroAtteintGaz = true;
  }
}

void Sword::release() {
  drawMeter();
  if (Propulsion <= kFull && timeFirsAtt > kStartLock) {
    if (source) source->playOneShot(PowerAbility, 1);
    RecupHit = kPowerSteps;
    if (Gaz) Gaz->setActive(true);
    setMeterColor({0, 0, 0, 1});
  }
  directionChosen = false;
}

void Sword::recupstate() {
  if (Propulsion > kFull)
    Propulsion -= kRefill;
  else
    Propulsion = kFull;
  drawMeter();
}

void Sword::drawMeter() {
  if (SwordCharge) SwordCharge->setPoint(1, {0, Propulsion, 0});
}

void Sword::setMeterColor(Color color) {
  if (SwordCharge) SwordCharge->startColor = color;
}

}  // namespace qv

/*
 * Fires two portals in turn from the gun's place. Each fixed step ticks the cooldown, moves or
 * frees the body, applies the handling force and remembers the aim; the gesture is read when the
 * cooldown is ready, and a chosen direction goes to shoot(). The portals are existing objects that
 * are placed and pushed again, and TimePortal says which one comes next.
 */
#include "weapons/portal_gun.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "fighter/fighter_lookup.h"
#include "weapons/portal_controller.h"

namespace qv {

void PortalGun::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  rb = object().body();
  if (!rb || !SuperBullet1 || !SuperBullet2)
    logWarning("PortalGun on " + object().path() + ": missing its body or a portal; it fires nothing");
}

void PortalGun::fixedUpdate() {
  cooldown::tick(Cooldown);
  ++timeFirsAtt;

  if (rb) {
    // Early in the cooldown the body is moved along the remembered aim; below kKickFrom its
    // constraints are cleared on every step.
    if (Cooldown >= kKickFrom)
      rb->movePosition(rb->position() + Power * (speed * engine().fixedDeltaTime()));
    else
      rb->setConstraints(freeze::kNone);
  }

  direction = takeAim(*this, *this).normalized();
  if (rb) rb->addForceAtPosition(direction * maniment, rb->position() + direction * kLever);
  rememberAim(Power, direction);

  // The aim is a unit vector or zero, so its length and its square arm and release alike.
  if (cooldown::ready(Cooldown)) stepGesture(*this, direction);
  if (directionChosen) shoot();
}

void PortalGun::shoot() {
  directionChosen = false;
  // The impulse is relative to the portal, which takes the gun's rotation below, so it flies along
  // the gun's -x.
  BulletSpeed.x = -Speed;
  GameObject* portal = nullptr;
  if (TimePortal == 0) {
    if (source) source->playOneShot(PowerAbility1, 1);
    portal = SuperBullet2.get();
    // The turn passes on even if this portal is not set, so the next shot uses the other one.
    TimePortal = 1;
  } else {
    if (source) source->playOneShot(PowerAbility2, 1);
    portal = SuperBullet1.get();
    TimePortal = 0;
  }
  Cooldown = kCooldown;
  if (!portal) return;
  portal->setPositionAndRotation(object().position(), object().rotation());
  portal->setActive(true);
  // The portal appears at the gun, within reach of the fighter holding it, so it is told whom to
  // spare for its first steps.
  if (auto* controller = portal->get<PortalController>()) controller->launchedBy(fighterRoot(object()));
  if (Rigidbody2D* body = portal->body()) {
    // A portal fired again may still be moving; its old velocity is cleared so that the impulse
    // alone sets its flight.
    body->setVelocity({});
    body->addRelativeImpulse(BulletSpeed);
  }
}

WeaponStatus PortalGun::status() const {
  WeaponStatus s;
  s.cooldown = Cooldown;
  s.powerhitReady = PowerhitReady;
  s.power = Cooldown > 0;  // a portal is on its way
  for (const Ref<GameObject>& portal : {SuperBullet1, SuperBullet2})
    if (portal && portal->activeInHierarchy()) ++s.loose;
  return s;
}

std::vector<std::string> PortalGun::clips() const {
  std::vector<std::string> names{PowerAbility1, PowerAbility2};
  // Both portals add their own sound, so the same name can appear twice in the list.
  for (const Ref<GameObject>& portal : {SuperBullet1, SuperBullet2})
    if (PortalController* controller = portal ? portal->get<PortalController>() : nullptr)
      names.push_back(controller->PowerAbility1);
  return names;
}

}  // namespace qv

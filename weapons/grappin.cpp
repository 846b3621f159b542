#include "weapons/grappin.h"

#include <cmath>

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"

namespace qv {

namespace {

// A hook's look and feel: its collider takes part in contacts and its sprites are drawn, or neither.
void setPresent(GameObject* hook, bool present) {
  if (!hook) return;
  if (auto* collider = hook->get<Collider2D>()) collider->setEnabled(present);
  hook->visit([present](GameObject& o) {
    if (auto* sprite = o.get<SpriteRenderer>()) sprite->shown = present;
  });
}

void freezeBody(GameObject* hook, bool frozen) {
  if (Rigidbody2D* body = hook ? hook->body() : nullptr) body->setConstraints(frozen ? freeze::kAll : freeze::kNone);
}

bool anchorsOn(const GameObject& other) {
  for (const char* tag : {"mur", "rebond", "sol", "arme", "blue", "red"})
    if (other.compareTag(tag)) return true;
  int l = other.layer();
  return l == layer::kRedBody || l == layer::kBlueBody || l == layer::kAnchors;
}

}  // namespace

void grappin::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  rb = object().body();
  if (!GrabShoot) GrabShoot = &object();
  setPresent(GrabShoot.get(), false);
  freezeBody(GrabShoot.get(), true);
  if (filDuGrappin) filDuGrappin->setActive(false);
  isGrab = true;
  if (!bras || !bras->body() || !GrabStatic || !rb)
    logWarning("grappin on " + object().path() + ": missing hand, held hook or body; the hook stays put");
}

void grappin::fixedUpdate() {
  float dt = engine().fixedDeltaTime();
  cooldown::tick(Cooldown);
  ++timeFirsAtt;
  Vec2 hook = object().position().xy();
  Vec2 hand = bras ? bras->position().xy() : hook;
  Distance = (hand - hook).length();

  direction = takeAim(*this, *this).normalized();
  rememberAim(power, direction);
  if (rb) rb->addForce(direction * (speed * dt));
  if (cooldown::ready(Cooldown)) stepGesture(*this, direction);
  ready::paint(symboleUlt.get(), isGrab ? ready::colour(isBlue) : ready::kWhite);

  if (directionChosen) {
    if (isGrab) fire();
    isGrab = false;
  }

  --GrabCount;
  if (GrabCount <= 0) {
    if (Rigidbody2D* held = GrabStatic ? GrabStatic->body() : nullptr) held->addForce(direction * (maniment * dt));
  } else {
    Rigidbody2D* handBody = bras ? bras->body() : nullptr;
    if (!isGrab && handBody && Distance > 0) {
      Vec2 u = (hand - hook) / Distance;
      handBody->movePosition(handBody->position() + u * (speed * std::log(Distance) * dt));
      if (Distance > kReelDistance && rb) rb->movePosition(rb->position() + u * (-speed * 0.25f * dt));
    }
    if (Distance < kRetractDistance) retract();
  }

  if (timeGrab > 0) {
    --timeGrab;
    if (timeGrab == 1) {
      stopDead();
      retract();
    }
  }
}

void grappin::fire() {
  timeGrab = kShotTime;
  if (source) source->playOneShot(PowerAbility, 1);
  directionChosen = false;
  if (rb) {
    rb->setLinearDrag(0);
    rb->setAngularDrag(1);
  }
  setPresent(GrabStatic.get(), false);
  setPresent(GrabShoot.get(), true);
  if (GrabStatic && GrabShoot) GrabShoot->setPositionAndRotation(GrabStatic->position(), GrabStatic->rotation());
  freezeBody(GrabShoot.get(), false);
  if (rb) {
    rb->setVelocity({});  // it rested in the hand
    rb->addImpulse(power * (shoot * 1.2f));
  }
  if (filDuGrappin) filDuGrappin->setActive(true);
}

void grappin::onDisable() {
  if (isGrab) return;
  directionChosen = false;
  if (rb) rb->setVelocity({});
  retract();
}

void grappin::retract() {
  setPresent(GrabStatic.get(), true);
  freezeBody(GrabShoot.get(), true);
  setPresent(GrabShoot.get(), false);
  if (filDuGrappin) filDuGrappin->setActive(false);
  isGrab = true;
  GrabCount = 0;
}

// A pending second flick is dropped and the hook stops where it is.
void grappin::stopDead() {
  if (!directionChosen) return;
  directionChosen = false;
  if (rb) rb->setVelocity({});
}

void grappin::onCollisionEnter(const Collision& collision) {
  if (!collision.object) return;
  const GameObject& other = *collision.object;
  if (anchorsOn(other)) {
    // The anchor's time starts when it takes hold; a touch of a hook that holds already does not
    // restart it, or a hook resting against a moving fighter would never come back.
    if (GrabCount < 0) {
      timeGrab = kAnchorTime;
      GrabCount = static_cast<int>(std::nearbyint(Distance)) * 100;  // halves to even
      if (rb) {
        rb->setLinearDrag(kAnchoredDrag);
        rb->setAngularDrag(kAnchoredAngularDrag);
      }
    }
    return;  // an untagged anchor ring holds the hook: it does not send it back
  }
  if (other.compareTag("Untagged")) {
    stopDead();
    retract();
  }
}

WeaponStatus grappin::status() const {
  WeaponStatus s;  // no gate to show: the counter only runs down, and the hook fires whenever it is in hand
  s.powerhitReady = PowerhitReady;
  s.power = !isGrab;
  s.loose = isGrab ? 0 : 1;
  return s;
}

}  // namespace qv

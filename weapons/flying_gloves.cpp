/*
 * Runs the gloves' power hit as a countdown inside fixedUpdate. A step reads the aim, offers it to
 * the gesture while the cooldown allows, and a chosen direction starts UltTime, whose value then
 * picks the phase: fly moves both gloves, fireJets hides them and launches the fists, showGloves
 * brings them back. The phases share power, the remembered aim, so it is settled before the
 * countdown is handled.
 */
#include "weapons/flying_gloves.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "fighter/player_direction.h"
#include "weapons/knock_back.h"

namespace qv {

namespace {
constexpr float kDegrees = 57.29578f;
constexpr float kKnockBack = 1060, kKnockBackRadius = 1.1f;

// A glove shown or hidden, its look and its colliders; its jet flame is switched on and off apart.
void setGloveShown(GameObject& glove, bool shown) {
  glove.visit([&](GameObject& o) {
    if (auto* sprite = o.get<SpriteRenderer>()) sprite->shown = shown;
  });
  std::vector<Collider2D*> colliders;
  glove.getAll(colliders);
  for (Collider2D* collider : colliders)
    if (!collider->isTrigger()) collider->setEnabled(shown);
}

void setActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}
}  // namespace

void Gauntlet::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  setKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBack, kKnockBackRadius);
  if (BoomGrab) BoomGrab->setEnabled(true);
  rb = object().body();
}

void Gauntlet::fixedUpdate() {
  float step = engine().fixedDeltaTime();
  ++timeFirsAtt;
  // The hand moves along the previous step's direction, as the new aim is read only after it.
  if (Directionplayer && Directionplayer->ColTime > 0 && AutreMain)
    if (Rigidbody2D* hand = AutreMain->body()) hand->movePosition(hand->position() + direction * (speedMain / 1.7f * step));
  direction = takeAim(*this, *this).normalized();
  // A zero aim leaves the last one in place. On the step that takes UltTime from 120 to 119 this
  // test still sees 120, so the fists leave along the line the gloves flew.
  if (direction.sqrLength() != 0 && UltTime < kFlightUntil) power = direction;
  if (Cooldown <= 1 && stepGesture(*this, direction)) {
    ready::paint(imageGant.get(), ready::kBlack);
    ready::paint(autreImageGant.get(), ready::kBlack);
  }
  if (directionChosen) {
    if (source) source->playOneShot(PowerAbility, 1);
    directionChosen = false;
    UltTime = kUltTime;
    Cooldown = kCooldown;
  } else if (Cooldown > 0 && --Cooldown == 1) {
    ready::paint(imageGant.get(), ready::kWhite);
    ready::paint(autreImageGant.get(), ready::kWhite);
  }
  // A launch sets 150 and this block makes it 149 in the same step, so fly runs from 149 down to
  // 121, 29 steps, and 120 passes with nothing done.
  if (UltTime > 0) {
    --UltTime;
    if (UltTime > kFlightUntil) fly(step);
    if (UltTime == kJets) fireJets();
    if (UltTime == kBack) showGloves(true);
  }
}

void Gauntlet::fly(float step) {
  if (Rigidbody2D* other = AutreGloves ? AutreGloves->body() : nullptr)
    other->movePosition(other->position() + power * (speed * step));
  if (rb) rb->movePosition(rb->position() + power * (speed / 1.2f * step));
  // The flames blow back from the fists.
  float angle = std::atan2(power.y, power.x) * kDegrees - 90;
  for (GameObject* jet : {Propulse1.get(), Propulse2.get()})
    if (jet) {
      jet->setActive(true);
      jet->setRotation(angle);
    }
}

void Gauntlet::fireJets() {
  showGloves(false);
  for (GameObject* o : {Propulse1.get(), Propulse2.get(), PunchJet1.get(), PunchJet2.get()}) setActive(o, false);
  // Half a turn from the flames: for an aim to the right fly sets them to -90 degrees, while the
  // fists get 90.
  float angle = std::atan2(power.y, power.x) * kDegrees + 90;
  fire(PunchJet1.get(), object(), angle);
  if (AutreGloves) fire(PunchJet2.get(), *AutreGloves, angle);
}

void Gauntlet::fire(GameObject* jet, const GameObject& glove, float angle) {
  if (!jet) return;
  jet->setPositionAndRotation({glove.position().xy(), jet->position().z}, angle);
  jet->setActive(true);
  if (Rigidbody2D* body = jet->body()) {
    // The same fist serves every shot, so speed left from an earlier one would add to the impulse.
    body->setVelocity({});
    body->addImpulse(power * kJetImpulse);
  }
}

void Gauntlet::showGloves(bool shown) {
  setGloveShown(object(), shown);
  if (AutreGloves) setGloveShown(*AutreGloves, shown);
}

WeaponStatus Gauntlet::status() const {
  WeaponStatus s;
  s.cooldown = Cooldown;
  s.powerhitReady = PowerhitReady;
  s.power = UltTime > 0;
  for (const Ref<GameObject>& jet : {PunchJet1, PunchJet2}) s.loose += jet && jet->activeSelf();
  return s;
}

}  // namespace qv

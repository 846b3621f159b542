/*
 * Runs the axe's three powers as flags advanced from fixedUpdate: launch raises Throw, Wind or
 * rage, and the matching step method works on it until it is over. Rage and wind take their timing
 * from the falling Cooldown, so their phases are ranges of its value. A throw stops that count and
 * follows delayed calls instead: ReturnAxe starts the flight back, catchAxe puts the parts in the
 * hand, and ActivateAxe switches them on again.
 */
#include "weapons/electric_axe.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/knock_back.h"
#include "weapons/telepoter_manager.h"

namespace qv {

namespace {
constexpr float kDegrees = 57.29578f;
constexpr float kKnockBack = 1035, kKnockBackRadius = 1.1f;
// The wind counts from a Cooldown of 250. Below 235 windPower loses 1 per step, and past -40 it is
// applied divided by 7: at 194 it is -41, a magnitude of about -5.9, and at 11 it is -224, a
// magnitude of -32. At 10 it is cleared.
constexpr float kWindStart = 235, kWindEnd = 10, kWindGust = -40, kWindScale = 7;
constexpr float kWindUpUntil = 130, kSwingUntil = 110;
constexpr float kFastSq = 10000;

void setMarker(GameObject* object, bool enabled) {
  if (!object) return;
  if (auto* marker = object->get<TelepoterManager>()) marker->setEnabled(enabled);
}
}  // namespace

DoubleAxe::DoubleAxe() {
  bind("ReturnAxe", [this] { ReturnAxe(); });
  bind("ActivateAxe", [this] { ActivateAxe(); });
  bind("colide", [this] { colide(); });
}

Color DoubleAxe::choiceColour(int choice) {
  switch (choice) {
    case kThrow: return {1, 0, 0, 1};
    case kRage: return {1, 0, 1, 1};
    default: return {0, 1, 0, 1};
  }
}

void DoubleAxe::start() {
  setMarkers(false);
  lameChar = object().get<WeaponCollisionManager>();
  PowerChoice = gameRandom().range(0, 3);
  ready::paint(IndicColor.get(), choiceColour(PowerChoice));
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  rbSword = object().body();
  setKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBack, kKnockBackRadius);
  // The places and turns are taken relative to the hand, so catchAxe can rebuild the same grip
  // wherever the hand is by then.
  if (bras && Manche) {
    handleAt_ = bras->inverseTransformPoint(Manche->position().xy());
    headAt_ = bras->inverseTransformPoint(object().position().xy());
    handleTurn_ = Manche->rotation() - bras->rotation();
    headTurn_ = object().rotation() - bras->rotation();
  } else {
    logWarning("DoubleAxe on " + object().path() + ": no hand or handle; a thrown axe is not caught");
  }
}

void DoubleAxe::fixedUpdate() {
  // The count stands still during a throw, so the 50 steps of its cooldown begin once the axe is
  // caught.
  if (!Throw) Cooldown -= 1;
  ++timeFirsAtt;
  Vec2 raw = takeAim(*this, *this);
  rememberAim(Powerhit, raw, 2);
  direction = raw.normalized();
  if (Cooldown <= 0) {
    ready::paint(IndicColor.get(), choiceColour(PowerChoice));
    stepGesture(*this, direction);
  }
  // During a rage stepRage pushes this same body, so the handling force is left out.
  if (!rage && rbSword) rbSword->addForce(direction * (maniment * engine().fixedDeltaTime()));
  // Launching before the step methods lets a new rage or wind take its first step at the full
  // Cooldown value.
  if (directionChosen) launch();
  if (rage) stepRage();
  if (Wind) stepWind();
  if (Return) stepReturn();
  // Covers a throw that is caught before the delayed colide has switched the shock wave off.
  if (electricChocWave && electricChocWave->enabled() && !Throw) electricChocWave->setEnabled(false);
}

void DoubleAxe::launch() {
  switch (PowerChoice) {
    case kThrow:
      Throw = true;
      returnSteps_ = 0;
      // The arm hinge lets go before the impulse, so that it does not hold the axe back.
      if (jointArme) jointArme->setEnabled(false);
      if (rbSword) rbSword->addImpulse(Powerhit * kThrowImpulse);
      invoke("ReturnAxe", kReturnDelay);
      Cooldown = kThrowCooldown;
      setDamage(kThrownDamage, kThrownHandleDamage);
      setMarkers(true);
      if (source) source->playOneShot(PowerAbility, 1);
      break;
    case kWind:
      Wind = true;
      Cooldown = kWindCooldown;
      windPower = 0;
      if (WindParam) WindParam->forceMagnitude = 0;
      if (Vent) {
        // Switched off, placed and switched on again, so the effect starts afresh at the new spot
        // even if it was still active. An aim along +x gives 0 + 90 = 90 degrees.
        Vent->setActive(false);
        float angle = std::atan2(Powerhit.y, Powerhit.x) * kDegrees + 90;
        Vent->setPositionAndRotation({object().position().xy(), Vent->position().z}, angle);
        Vent->setActive(true);
      }
      if (source) source->playOneShot(PowerWind, 1);
      break;
    default:
      Cooldown = kRageCooldown;
      rage = true;
      break;
  }
  // The next power is drawn now, but its colour shows only when Cooldown is back to zero; until
  // then the rune stays white.
  drawChoice(PowerChoice == kWind);
  ready::paint(IndicColor.get(), ready::kWhite);
  directionChosen = false;
}

// After a wind the range stops short of kWind (2), which leaves the throw and the rage.
void DoubleAxe::drawChoice(bool afterWind) { PowerChoice = gameRandom().range(0, afterWind ? 2 : 3); }

void DoubleAxe::stepRage() {
  // From 150 down to 131 the axe is pulled back against the aim for 20 steps. At exactly 130 no
  // force acts, from 129 to 111 it swings forward for 19 steps, and at 110 the blast ends the
  // rage.
  if (Cooldown > kWindUpUntil) {
    for (Rigidbody2D* body : {manche.get(), rbSword.get()})
      if (body) body->addForce(Powerhit * -kRageWindUp);
  } else if (Cooldown > kSwingUntil && Cooldown < kWindUpUntil) {
    for (Rigidbody2D* body : {manche.get(), rbSword.get()})
      if (body) body->addForce(Powerhit * kRageSwing);
  } else if (Cooldown == kSwingUntil) {
    if (axePunch) {
      axePunch->setActive(false);
      axePunch->setPosition({object().position().xy(), axePunch->position().z});
      axePunch->setActive(true);
    }
    rage = false;
    if (source) source->playOneShot(PowerPunch, 0.6f);
  }
}

void DoubleAxe::stepWind() {
  if (Cooldown < kWindStart) windPower -= 1;
  if (windPower < kWindGust && WindParam) WindParam->forceMagnitude = windPower / kWindScale;
  if (Cooldown == kWindEnd) {
    windPower = 0;
    if (WindParam) WindParam->forceMagnitude = 0;
    Wind = false;
  }
}

void DoubleAxe::stepReturn() {
  if (!rbSword || !bras) return;
  Vec2 d = bras->position().xy() - rbSword->position();
  float s = d.sqrLength();
  // The pull is the offset times the squared distance capped at 3: from 10 units away the force is
  // 30.
  Distance = std::clamp(s, 0.0f, 3.0f);
  rbSword->addForce(d * Distance);
  Vec2 v = rbSword->velocity();
  // Speeds above 100 are cut by a third, and within about 31.6 units the speed drops further, so
  // the axe does not shoot past the hand.
  if (v.sqrLength() > kFastSq) v = v / 1.5f;
  if (s < 1000) v = v / 1.1f;
  rbSword->setVelocity(v);
  // Caught within about 4.5 units, or on the 201st step of the return at the latest.
  if (s < kCatchDistanceSq || ++returnSteps_ > kLongestReturn) catchAxe();
}

void DoubleAxe::catchAxe() {
  setMarkers(false);
  Throw = false;
  Return = false;
  if (Manche) Manche->setActive(false);
  if (jointArme) jointArme->setUseLimits(false);
  // The parts are moved while inactive and with the hinge limits off. ActivateAxe must still fire
  // on the inactive object, since it is what switches the axe back on.
  object().setActive(false);
  // Back in the hand as it was held at the start: the grip on the hand, the head on the handle.
  if (bras && Manche) {
    // If the hand stood at 30 degrees and the handle at 120 at the start, handleTurn_ is 90, and a
    // hand now at 50 puts the handle at 140.
    float turn = bras->rotation();
    Manche->setPositionAndRotation({bras->transformPoint(handleAt_), Manche->position().z}, turn + handleTurn_);
    object().setPositionAndRotation({bras->transformPoint(headAt_), object().position().z}, turn + headTurn_);
  }
  if (jointArme) jointArme->setEnabled(true);
  invoke("ActivateAxe", kRearmDelay);
}

void DoubleAxe::ActivateAxe() {
  setDamage(kCaughtDamage, kCaughtHandleDamage);
  if (Manche) Manche->setActive(true);
  object().setActive(true);
  if (jointArme) {
    jointArme->setEnabled(true);
    jointArme->setUseLimits(true);
  }
  // Clears the speed left over from the flight, which would otherwise tug at the hinge just
  // restored.
  for (Rigidbody2D* body : {rbSword.get(), manche.get()})
    if (body) {
      body->setVelocity({});
      body->setAngularVelocity(0);
    }
  if (jointArme && manche) {
    // Corrects an arm hinge bent past 40 degrees either way: an angle of 55 turns the handle by
    // 25, one of -55 by -25.
    float angle = jointArme->jointAngle();
    if (angle > 40) manche->setRotation(manche->rotation() + (angle - 30));
    if (angle < -40) manche->setRotation(manche->rotation() + (angle + 30));
  }
  if (jointLame && rbSword) rbSword->setRotation(rbSword->rotation() + jointLame->jointAngle());
}

void DoubleAxe::colide() {
  if (electricChocWave) electricChocWave->setEnabled(false);
}

void DoubleAxe::onCollisionEnter(const Collision&) {
  // A shock starts only on the way out, and not while the previous wave or its effect is still
  // active.
  if (!Throw || Return || !electricChocWave || electricChocWave->enabled()) return;
  if (ElectricWaveEffect && ElectricWaveEffect->activeSelf()) return;
  electricChocWave->setEnabled(true);
  if (ElectricWaveEffect) {
    ElectricWaveEffect->setPosition({object().position().xy(), ElectricWaveEffect->position().z});
    ElectricWaveEffect->setActive(true);
  }
  invoke("colide", kShockSeconds);
}

void DoubleAxe::setMarkers(bool enabled) {
  setMarker(Manche.get(), enabled);
  setMarker(&object(), enabled);
}

void DoubleAxe::setDamage(float axe, float handle) {
  if (lameChar) lameChar->DAMAGE = axe;
  if (Manche)
    if (auto* hits = Manche->get<WeaponCollisionManager>()) hits->DAMAGE = handle;
}

WeaponStatus DoubleAxe::status() const {
  WeaponStatus s;
  s.cooldown = static_cast<int>(Cooldown);
  s.powerhitReady = PowerhitReady;
  s.power = Throw || rage || Wind;
  for (const Ref<GameObject>& part : {Vent, axePunch, ElectricWaveEffect}) s.loose += part && part->activeSelf();
  return s;
}

}  // namespace qv

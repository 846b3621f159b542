/*
 * Turns each flick into a change of blade and, when a force power is armed, into its release. A
 * fixed step handles the joined push, the cooldown and the handling force first, then the aim, and
 * a chosen direction ends in launch(). On the main sabre launch() toggles between split() and
 * join(), which both write the new form through setBlade(), and then releases the armed power. The
 * repeating PowerRandom() hands that power over through power and powerAcitavtion.
 */
#include "weapons/light_sabre.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"
#include "fighter/hit_resolution.h"

namespace qv {

namespace {
constexpr float kDegrees = 57.29578f;
}  // namespace

void setColliders(GameObject& object, bool enabled) {
  std::vector<Collider2D*> colliders;
  object.getAll(colliders);
  for (Collider2D* collider : colliders) collider->setEnabled(enabled);
}

lightsab::lightsab() { bind("PowerRandom", [this] { PowerRandom(); }); }

void lightsab::start() {
  mainHing = object().get<HingeJoint2D>();
  saberStat = object().get<WeaponCollisionManager>();
  startCooldownWeapon(*this, object());
  // The draws belong to the main sabre, so the other one never arms a power of its own.
  if (MainSabre) invokeRepeating("PowerRandom", 1, 1);
  if (MainSabre && (!AutreSabre || !doubleSabreApp))
    logWarning("lightsab on " + object().path() + ": no second sabre or double look; the toggle shows less");
}

void lightsab::fixedUpdate() {
  float step = engine().fixedDeltaTime();
  if (DoubleActive && rb) rb->addImpulseAtPosition(direction * (kJoinedPush * step), rb->position());
  tickCooldown(*this);
  addHandling(*this, rb.get(), maniment);
  cooldownAim(*this);
  // Ends the lightning's strike as the cooldown runs out; release() switches the colliders on
  // again for the next bolt. The test comes before launch(), which puts Cooldown back to 10, so a
  // bolt released in this step keeps its colliders.
  if (MainSabre && Cooldown == 1 && forceEclairPower) setColliders(*forceEclairPower, false);
  if (directionChosen) launch();
}

// A sabre that isn't the main one stops after the sound and the cooldown: the change of form and
// the powers are driven from one side. Clearing directionChosen keeps the same flick from
// launching again on the next step.
void lightsab::launch() {
  playPowerAbility(*this);
  Cooldown = kCooldown;
  directionChosen = false;
  if (!MainSabre) return;
  if (DoubleActive)
    split();
  else
    join();
  if (powerAcitavtion) releaseForce();
}

void lightsab::split() {
  DoubleActive = false;
  setBlade({0, -0.0724f}, {0.27f, 5.011055f}, 0.025f, 13, 17, 4.5f, 90);
  if (AutreSabre) {
    // The second sabre was switched off while joined, so it is brought to this one before it
    // reappears.
    AutreSabre->setPosition(object().position());
    AutreSabre->setActive(true);
  }
  if (doubleSabreApp) doubleSabreApp->setActive(false);
}

void lightsab::join() {
  DoubleActive = true;
  setBlade({0, -1.610428f}, {0.27f, 8.0871f}, 0.06f, 17, 22, 6.5f, 180);
  if (AutreSabre) AutreSabre->setActive(false);
  if (doubleSabreApp) doubleSabreApp->setActive(true);
}

void lightsab::setBlade(Vec2 offset, Vec2 size, float damage, float member, float smallMember, float weapon,
                        float limit) {
  if (auto* box = object().get<BoxCollider2D>()) {
    box->setOffset(offset);
    box->setSize(size);
  }
  if (saberStat) {
    // The new box meets what the old one was already touching: a change of form is not a strike.
    saberStat->TimeCollision = WeaponCollisionManager::kDamageCooldown;
    saberStat->DAMAGE = damage;
    saberStat->chocpowerMember = member;
    saberStat->chocpowerSmallMember = smallMember;
    saberStat->chocpowerWeapon = weapon;
  }
  // The limit is applied to both sides: 90 lets the split sabre swing from -90 to 90 degrees, 180
  // gives the joined one a full turn.
  if (mainHing) mainHing->setLimits({-limit, limit});
}

void lightsab::releaseForce() {
  powerAcitavtion = false;
  if (power == kLightning)
    release(forceEclairPower.get(), forceEclair.get(), PowerAbilityElectric, 0.7f);
  else if (power == kForcePunch)
    release(forcePunchPower.get(), forcePunch.get(), PowerAbilityForcePunch, 0.8f);
}

void lightsab::release(GameObject* released, GameObject* sign, const std::string& clip, float volume) {
  if (sign) sign->setActive(false);
  if (released) {
    // The extra -90 lines the object's +y axis up with the aim: an aim of (0, 1) gives 90 - 90 =
    // 0, and (1, 0) gives 0 - 90 = -90.
    float angle = std::atan2(Power.y, Power.x) * kDegrees;
    Vec2 at = rb ? rb->position() : object().position().xy();
    // Off first, so a bolt still out starts its life and its shock afresh.
    released->setActive(false);
    released->setPositionAndRotation({at, released->position().z}, angle - 90);
    setColliders(*released, true);
    released->setActive(true);
  }
  if (source) source->playOneShot(clip, volume);
}

void lightsab::PowerRandom() {
  // A pending power blocks further draws, so power still holds the armed kind when releaseForce()
  // reads it. Of the 15 values drawn, 3 and 5 arm something; the rest leave the sabre unarmed
  // until the next second.
  if (powerAcitavtion) return;
  power = gameRandom().range(0, kPowerDraws);
  if (power == kLightning) {
    if (forceEclair) forceEclair->setActive(true);
    powerAcitavtion = true;
    if (source) source->playOneShot(PowerAbilityElectric, 0.2f);
  } else if (power == kForcePunch) {
    if (forcePunch) forcePunch->setActive(true);
    powerAcitavtion = true;
    if (source) source->playOneShot(PowerAbilityForcePunch, 0.6f);
  }
}

std::vector<std::string> lightsab::clips() const {
  if (!MainSabre) return {PowerAbility};
  return {PowerAbility, PowerAbilityElectric, PowerAbilityForcePunch};
}

WeaponStatus lightsab::status() const {
  int loose = 0;
  // Each released power that is set and still active adds one, so a joined sabre with its bolt out
  // reports one loose part.
  for (const Ref<GameObject>& part : {forceEclairPower, forcePunchPower}) loose += part && part->activeSelf();
  return cooldownStatus(*this, DoubleActive || loose > 0, loose);
}

}  // namespace qv

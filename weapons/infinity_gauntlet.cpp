/*
 * Steps the gauntlet: the glow is set, the random power's cooldown and aim advance, and a chosen
 * direction launches the power drawn earlier. The meteor shower and the confusion outlive the
 * launch and are ended at set values of Cooldown, or by onDisable. The other four powers are
 * objects placed at the glove. ChangePlayer marks a running confusion, and confused_ remembers
 * whose aim must be given back.
 */
#include "weapons/infinity_gauntlet.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "fighter/player_direction.h"
#include "weapons/meteore_apparition.h"

namespace qv {

void InfinityGauntlet::start() {
  startCooldownWeapon(*this, object());
  // Found before any power can run, because confuse() spares only the controller held here.
  if (!DirCode && object().parent()) DirCode = object().parent()->getInChildren<PlayerDirection>(true);
  drawPower(*this, kPowers);
  // The spawner makes its meteors when it starts, so only a gauntlet in play has them.
  if (MeteorLOL) MeteorLOL->object().setActive(true);
  if (!Protection || !TrouNoir || !Ralentissement || !Rayon || !MeteorLOL)
    logWarning("InfinityGauntlet on " + object().path() + ": missing power parts; those powers do nothing");
}

void InfinityGauntlet::fixedUpdate() {
  glow();
  if (stepRandomPower(*this)) ready::paint(ImageCrystale.get(), random_power::colourIn(kColours, StatePower));
  if (directionChosen) launch();
  if (Cooldown == kMeteorsUntil) stopMeteors();
  if (ChangePlayer) {
    // Repeated every step above 100, so a controller that turns up during the confusion is offset
    // too.
    if (Cooldown > kConfusionUntil) confuse();
    if (Cooldown == kConfusionUntil) endConfusion();
  }
  showConfusion();
}

void InfinityGauntlet::glow() {
  // Read before the counters move, so it follows the crystal a step or two late.
  if (!ImageReflet) return;
  // The reflection takes the crystal's colour at 0.3 alpha only below zero; at a Cooldown of
  // exactly 0 it is still clear.
  if (Cooldown < 0 && ImageCrystale) {
    ImageReflet->setColor(ImageCrystale->color().withAlpha(kGlowAlpha));
  } else {
    ImageReflet->setColor({0, 0, 0, 0});
  }
}

void InfinityGauntlet::launch() {
  if (source) source->playOneShot(PowerAbility, kVolume);
  Cooldown = kCooldown;
  directionChosen = false;
  switch (StatePower) {
    case 0: place(Protection.get()); break;
    case 1: place(TrouNoir.get(), {0, kBlackHoleImpulse}, true); break;
    case 2:
      if (MeteorLOL) MeteorLOL->Enable = true;
      break;
    case 3: place(Ralentissement.get()); break;
    case 4:
      // One pair of offsets is drawn per launch and shared by every confused controller, so the
      // error stays steady until the end.
      DirxLol = gameRandom().range(-kConfusion, kConfusion);
      DiryLol = gameRandom().range(-kConfusion, kConfusion);
      confuse();
      ChangePlayer = true;
      break;
    default: place(Rayon.get(), Power * kRayImpulse); break;
  }
  // Drawn after the switch, so the power just fired is the one the crystal showed and this draw is
  // for the next hit.
  drawPower(*this, kPowers);
  ready::paint(ImageCrystale.get(), ready::kWhite);
}

void InfinityGauntlet::place(GameObject* part, Vec2 impulse, bool relative) {
  if (!part) return;
  part->setActive(false);  // one still out starts afresh
  part->setPositionAndRotation(object().position(), object().rotation());
  part->setActive(true);
  Rigidbody2D* body = part->body();
  // The bubble and the slow-down zone come without an impulse and stop here.
  if (!body || impulse.sqrLength() == 0) return;
  // Speed left from an earlier launch is cleared, or it would add to the new impulse.
  body->setVelocity({});
  // The black hole's impulse is in its own axes, along the glove's +y. The ray's is in world axes:
  // a Power of (0.6, 0.8) gives (180, 240).
  if (relative) {
    body->addRelativeImpulse(impulse);
  } else {
    body->addImpulse(impulse);
  }
}

void InfinityGauntlet::confuse() {
  for (PlayerDirection* other : engine().findBehaviours<PlayerDirection>()) {
    if (other == DirCode.get()) continue;
    other->Devx = DirxLol;
    other->Devy = DiryLol;
    // confuse() runs on many steps, so without this test the list would gain the same controller
    // each time.
    if (std::none_of(confused_.begin(), confused_.end(), [&](const Ref<PlayerDirection>& c) { return c.get() == other; }))
      confused_.push_back(other);
  }
}

void InfinityGauntlet::endConfusion() {
  // Every controller this confusion offset gets its aim back, even one that was switched off meanwhile.
  for (Ref<PlayerDirection>& other : confused_)
    if (other) other->Devx = other->Devy = 0;
  confused_.clear();
  // Forgotten so that the next confusion looks for a head among its own fighters.
  confusedHead_ = nullptr;
  ChangePlayer = false;
  if (ConfusionSign) ConfusionSign->setActive(false);
}

void InfinityGauntlet::showConfusion() {
  if (!ChangePlayer || !ConfusionSign) return;
  // The search runs only until a head is found; if several fighters are confused, the last match
  // carries the sign.
  if (!confusedHead_)
    for (const Ref<PlayerDirection>& other : confused_)
      if (GameObject* fighter = other ? other->object().parent() : nullptr)
        for (GameObject* part : fighter->children())
          if (part->compareTag("tete")) confusedHead_ = part;
  if (!confusedHead_) return;
  constexpr float kAbove = 0.8f, kSpin = 12;
  // Twelve degrees a step makes a full turn in 30 steps.
  ConfusionSign->setPositionAndRotation(confusedHead_->position() + Vec3{0, kAbove, 0}, ConfusionSign->rotation() + kSpin);
  ConfusionSign->setActive(true);
}

void InfinityGauntlet::stopMeteors() {
  if (MeteorLOL) MeteorLOL->Enable = false;
}

void InfinityGauntlet::onDisable() {
  // A gauntlet switched off mid-power leaves no fighter confused and no shower running.
  if (ChangePlayer) endConfusion();
  stopMeteors();
}

WeaponStatus InfinityGauntlet::status() const {
  int loose = 0;
  for (const Ref<GameObject>& part : {Protection, TrouNoir, Ralentissement, Rayon})
    if (part && part->activeSelf()) ++loose;
  // The shower and the confusion have no placed part, so they count as power in use but add
  // nothing to the loose parts.
  bool meteors = MeteorLOL && MeteorLOL->Enable;
  return randomPowerStatus(*this, loose > 0 || meteors || ChangePlayer, loose);
}

}  // namespace qv

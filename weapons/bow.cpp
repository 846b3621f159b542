/*
 * Runs two separate timers: Cooldown rests the draw after an arrow, CooldownUlt times the dash and
 * the return from the ghost layer. CoolDownShoot paces the draw sound and the shots. fixedUpdate
 * counts and restores first, then aims, draws, dashes and shoots; lateUpdate redraws the string
 * from where the parts are.
 */
#include "weapons/bow.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "weapons/fighter_ghost.h"

namespace qv {

namespace {

void pull(GameObject* part, Vec2 force) {
  if (Rigidbody2D* body = part ? part->body() : nullptr) body->addForce(force);
}

Vec3 stringPoint(const GameObject* o) { return o ? Vec3{o->position().xy(), -2} : Vec3{0, 0, -2}; }

}  // namespace

void Bow::start() {
  startShooter(*this, object());
  gManag = SkinChoose;
  if (BrasCorrection)
    if (auto* hinge = BrasCorrection->get<HingeJoint2D>()) {
      hinge->setUseLimits(true);
      hinge->setLimits({-1, 1});
    }
}

void Bow::fixedUpdate() {
  --Cooldown;
  --CooldownUlt;
  ++CoolDownShoot;
  ++timeFirsAtt;
  if (CooldownUlt == kSolidAgain) restoreFighter(PlayerParent.get(), PlayerOneOrTwo, gManag.get());
  if (Cooldown <= kFreeFrom && rb) rb->setConstraints(freeze::kNone);
  shooterAim(*this);
  if (drawing()) draw();
  // The dash's gate opens below zero, one step after the usual cooldown gate.
  shooterGate(*this, CooldownUlt < 0, kGunColours);
  if (directionChosen) dashAlongAim();
  // CoolDownShoot also rises while unaimed, so a bow idle for 50 steps or more shoots as soon as
  // it is aimed, without the draw sound.
  if (startLockOver(*this) && direction.sqrLength() != 0) {
    if (CoolDownShoot == kDrawSound) playPowerAbility(*this);
    if (CoolDownShoot >= kShotEvery) shoot();
  }
}

bool Bow::drawing() const { return Cooldown <= 0 && direction.sqrLength() > 0.2f; }

// The drawing arm: the forearm back, the hand and the upper arm forward.
void Bow::draw() {
  // Aiming along (1, 0) gives pulls of (-100, 20), about (33.3, 13.3), and (25, 10).
  pull(AvantBras.get(), (-direction + Vec2{0, 0.2f}) * 100);
  pull(Bras.get(), (direction + Vec2{0, 0.4f}) * (100.0f / 3));
  pull(AvantBras2.get(), (direction + Vec2{0, 0.4f}) * 25);
}

void Bow::dashAlongAim() {
  directionChosen = false;
  CooldownUlt = kDashCooldown;
  ready::paint(gunsprite.get(), ready::kBlack);
  setFighterGhost(PlayerParent.get(), kGhostAlpha, layer::kGhost);
  if (Rigidbody2D* torso = Corps ? Corps->body() : nullptr) torso->addImpulse(Power * dash);
}

void Bow::shoot() {
  CoolDownShoot = 0;
  GameObject* arrow = firstFree(SuperBullet);
  if (!arrow) return;
  // Set after the pool check: with no arrow free there is no rest and the arm keeps drawing.
  Cooldown = kRecovery;
  BulletSpeed.y = Speed;
  launch(*arrow, object(), BulletSpeed * kArrowBoost, 0, kArrowAhead);
  if (rb) rb->setConstraints(freeze::kRotation);
}

void Bow::lateUpdate() {
  if (!ArcFil || Cooldown >= kShotEvery) return;
  // At rest the middle point falls on the first end, which leaves a straight line between the two
  // ends.
  GameObject* middle = drawing() ? Bras.get() : AttachFil1.get();
  ArcFil->setPointCount(3);
  ArcFil->setPoint(0, stringPoint(AttachFil1.get()));
  ArcFil->setPoint(1, stringPoint(middle));
  ArcFil->setPoint(2, stringPoint(AttachFil2.get()));
}

WeaponStatus Bow::status() const {
  WeaponStatus s;
  s.cooldown = CooldownUlt;
  s.powerhitReady = PowerhitReady;
  // True from 200 down to 141, the 60 steps as a ghost.
  s.power = CooldownUlt > kSolidAgain;
  s.loose = inFlight(SuperBullet);
  return s;
}

}  // namespace qv

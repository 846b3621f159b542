/*
 * Carries whatever touches the portal to its partner by adding the offset between the two.
 * onTriggerEnter() sorts the arrivals: marked objects go through carryObject() in one go, while
 * fighters go through carryFighter(), which leaves them without colliders until restoreFighter()
 * runs. fixedUpdate() drives that countdown along with the entry lock, the shooter's grace and the
 * portal's own lifetime. The two portals share state by writing TimeRecup on each other.
 */
#include "weapons/portal_controller.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "fighter/pied.h"
#include "weapons/fighter_transfer.h"
#include "weapons/telepoter_manager.h"

namespace qv {

namespace {

// A marked part with its marker on travels by itself, so the fighter's move leaves it alone.
bool ridesWithFighter(const GameObject& o) { return !travelsAlone(o); }

bool endMessageShown(Engine& engine) {
  GameObject* message = engine.find("EndMessage");
  return message && isDrawn(*message);
}

}  // namespace

void PortalController::findSource() {
  if (!source) {
    GameObject* effects = engine().find("SoundEffect");
    source = effects ? effects->get<AudioSource>() : nullptr;
  }
  GameObject* gm = engine().find("GameManager");
  SkinChoose = gm ? gm->get<GameManager>() : nullptr;
}

void PortalController::start() { findSource(); }

// Each opening starts with a full lifetime and no entry lock left from the last one.
void PortalController::onEnable() {
  findSource();
  TimeRecup = 0;
  time = 0;
}

bool PortalController::partnerOut() const { return AutrePortal && AutrePortal->activeInHierarchy(); }

PortalController* PortalController::partner() const {
  return AutrePortal ? AutrePortal->get<PortalController>() : nullptr;
}

void PortalController::fixedUpdate() {
  if (PortalFermer) PortalFermer->setActive(!partnerOut());
  if (TimeRecup > 0) --TimeRecup;
  if (shooterGrace_ > 0) --shooterGrace_;
  // Closing waits for a fighter in passage, since this portal's countdown is what gives the
  // colliders back. Past timeToDesactive the time keeps counting, and the portal closes on the
  // first step that finds TimeUndoRotation at 0.
  if (++time >= timeToDesactive && TimeUndoRotation == 0) {
    time = 0;
    object().setActive(false);
    return;
  }
  // Set to 10, the countdown reaches 1 after nine steps and restores the fighter there; one more
  // step brings it to 0 and lets the portal take arrivals again.
  if (TimeUndoRotation > 0 && --TimeUndoRotation == 1) restoreFighter();
}

void PortalController::onTriggerEnter(Collider2D& other) {
  // The lock stops a traveller that comes out inside the partner from being sent straight back.
  if (TimeRecup != 0 || TimeUndoRotation != 0 || !partnerOut()) return;
  GameObject& entering = other.object();
  if (hasTelepoter(entering)) {
    // A marked part whose marker is off is ignored here: it moves along when its fighter is
    // carried.
    if (travelsAlone(entering) && other.attachedBody()) carryObject(*other.attachedBody());
    return;
  }
  if (entering.layer() == layer::kBlueBody || entering.layer() == layer::kRedBody)
    if (GameObject* fighter = transfer::ownerOf(entering); fighter && !(shooterGrace_ > 0 && fighter == shooter_.get()))
      carryFighter(*fighter);
}

void PortalController::launchedBy(GameObject* shooter) {
  shooter_ = shooter;
  shooterGrace_ = kShooterGrace;
}

// Needs AutrePortal to be set, which onTriggerEnter() has checked through partnerOut(). With
// portals at (2, 0) and (10, 3) the offset is (8, 3), so a body at (2.5, 0) comes out at (10.5,
// 3).
Vec2 PortalController::toPartner() const { return AutrePortal->position().xy() - object().position().xy(); }

void PortalController::carryObject(Rigidbody2D& body) {
  DistanceToTeleport = {toPartner(), 0};
  // The object's own constraints are kept and put back after the move, so one that was frozen
  // comes out frozen.
  ContraitePortail = body.constraints();
  body.setConstraints(freeze::kRotation);
  body.object().setPosition(body.object().position() + DistanceToTeleport);
  body.setConstraints(ContraitePortail);
  if (PortalController* other = partner()) other->TimeRecup = kObjectLock;
}

void PortalController::carryFighter(GameObject& fighter) {
  Vec2 offset = toPartner();
  std::vector<Rigidbody2D*> riders = transfer::bodiesOf(fighter, ridesWithFighter);
  // Refused when the ground or a wall fills the other side: the fighter stays and the portals stay open.
  if (!transfer::moveWhole(fighter, riders, offset)) return;
  // Locks and countdown are set after the move has succeeded, so a refused passage leaves no trace
  // on either portal.
  TimeRecup = kFighterLock;
  if (PortalController* other = partner()) other->TimeRecup = kFighterLock;
  DistanceToTeleport = {offset, 0};
  ParentStick = &fighter;
  transfer::setColliders(fighter, false);
  for (Rigidbody2D* body : riders) {
    if (auto* foot = body->object().get<Pied>()) foot->haut = false;
    body->setConstraints(freeze::kRotation);
    if (source) source->playOneShot(PowerAbility1, 1);
  }
  TimeUndoRotation = kRestoreSteps;
}

void PortalController::restoreFighter() {
  if (!ParentStick) return;
  GameObject& fighter = *ParentStick;
  transfer::setColliders(fighter, true);
  // A fighter that comes out after the fight has ended stays where it lands.
  int constraints = endMessageShown(engine()) ? freeze::kAll : freeze::kNone;
  // The bodies are gathered again rather than kept from the entry, so the list matches the fighter
  // as it is now.
  for (Rigidbody2D* body : transfer::bodiesOf(fighter, ridesWithFighter)) {
    if (auto* foot = body->object().get<Pied>()) foot->haut = false;
    body->setConstraints(constraints);
  }
}

}  // namespace qv

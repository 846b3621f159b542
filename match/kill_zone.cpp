/*
 * Judges which fighter is out when a body part lands on the zone or a fighter leaves the world's
 * edges. Both ways meet in land(), which tells the sides apart by layer, knocks a red fighter out
 * and raises the lose panel for a blue loss. What counts as a loss comes from the mode's rules and
 * the life bar setting. The fixed step also watches the edges, runs the countdown that reloads the
 * scene, and handles touches on the rating buttons while that countdown lasts.
 */
#include "match/kill_zone.h"

#include <algorithm>
#include <cstring>

#include "core/game_manager.h"
#include "core/health_bar_enemies.h"
#include "core/layers.h"
#include "core/life_bar.h"
#include "core/mode_rules.h"
#include "core/run_order.h"
#include "core/screen_fades.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/camera.h"
#include "engine/settings.h"
#include "fighter/fighter_lookup.h"
#include "fighter/to_get_all_joints.h"
#include "match/duel_end.h"
#include "match/game_begin_manager.h"
#include "match/world_edges.h"

namespace qv {

namespace {

GameObject* findNamed(Engine& engine, const char* name) {
  auto all = engine.findAll(name);
  return all.empty() ? nullptr : all.front();
}

void markFallen(GameObject* fighter) {
  if (auto* link = fighter ? fighter->get<HealthBarEnemies>() : nullptr) link->fellOut = true;
}

}  // namespace

// Compares the exact name a behaviour reports, so no header of that class is needed here.
bool hasBehaviourNamed(const GameObject& object, const char* typeName) {
  for (auto& c : object.components())
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && std::strcmp(b->typeName(), typeName) == 0) return true;
  return false;
}

int KillZone::executionOrder() const { return order::kKillZone; }

// A lookup that finds nothing leaves its reference null, so code using one must test it first.
void KillZone::start() {
  GameObject* gmObject = engine().find("GameManager");
  GameManag = gmObject ? gmObject->get<GameManager>() : nullptr;
  RateButton = findNamed(engine(), "Rate");
  GameObject* yes = findNamed(engine(), "Yes");
  GameObject* no = findNamed(engine(), "No");
  Yes = yes ? yes->get<BoxCollider2D>() : nullptr;
  No = no ? no->get<BoxCollider2D>() : nullptr;
  RightJoy = findNamed(engine(), "Right Joystick");
  LeftJoy = findNamed(engine(), "Left Joystick");
  EndMessage = findNamed(engine(), "EndMessage");
  GameObject* head = findNamed(engine(), "Tete");
  rbjoueur1 = head ? head->body() : nullptr;
  duelEnd_ = engine().findBehaviour<DuelEnd>(true);
}

void KillZone::onCollisionEnter(const Collision& collision) {
  if (collision.object) land(*collision.object);
}

void KillZone::land(GameObject& part) {
  // Once a duel is decided, later landings change nothing, even while the loser's parts keep
  // falling.
  if (duelEnd_ && duelEnd_->ended) return;
  GameObject* other = &part;
  // The fighter the part belongs to, however deep the part sits in it (a foot under its leg).
  GameObject* fighter = other->parent();
  // The direct parent stays as the fallback when the root carries no HealthBarEnemies.
  if (GameObject* root = fighterRoot(part); root && root->get<HealthBarEnemies>()) fighter = root;
  bool slice = other->name() == "Slice Teleportation";
  bool boot = hasBehaviourNamed(*other, "Boot");

  // A boot is judged by its alternate weapon layer: on kRedAltWeapon it counts for red only, on
  // kBlueAltWeapon for blue only.
  if ((other->layer() == layer::kRedBody && !slice) || (boot && other->layer() != layer::kBlueAltWeapon))
    if (fighter) knockOutRed(*fighter);

  // With life bars off a life emptied by blows is no loss: only the fall is.
  const ModeRules& rules = rulesOf(GameManag.get());
  bool lifeCounts = !GameManag || !rules.onlyFallsEnd(GameManag->HealthBar);
  LifeBar* blue = lifeBarOf(engine(), "Perso");
  GameObject* partner = GameBeginManager::instance ? GameBeginManager::instance->multiPlayer2.get() : nullptr;
  LifeBar* partnerLife = lifeBarOf(partner);
  bool blueFell = (other->layer() == layer::kBlueBody && !slice) || (boot && other->layer() != layer::kRedAltWeapon);
  // Tested on every landing that gets this far, whoever landed, so an emptied blue or partner life
  // is noticed here even when a red part touches the zone.
  bool lifeGone = lifeCounts && ((blue && blue->Hp <= 0) || (partnerLife && partnerLife->Hp <= 0));
  if (blueFell || lifeGone) {
    if (rules.fallEmptiesPlayerLife()) {
      if (LifeBar* life = lifeBarOf(fighter)) life->Hp = 0;
      if (blueFell) markFallen(fighter);
    }
    raiseLosePanel();
  }
}

void KillZone::knockOutRed(GameObject& fighter) {
  // An enemy already knocked out (limp from a blow, or fallen before) is not counted again.
  LifeBar* before = lifeBarOf(&fighter);
  auto* known = fighter.get<HealthBarEnemies>();
  // Must be read before the lines below empty the life and set fellOut; after them every enemy
  // would look already out and none would be counted.
  bool alreadyOut = (before && before->Hp <= 0) || (known && known->fellOut);
  if (auto* joints = fighter.get<ToGetAllJoints>()) joints->forGetJoints();
  if (auto* link = fighter.get<HealthBarEnemies>()) {
    link->fellOut = true;
    if (auto* life = dynamic_cast<LifeBar*>(link->enemiesHp.get())) life->Hp = 0;
    if (link->enemiesbar) link->enemiesbar->setActive(false);
  }
  // Several parts of one enemy can land one after another; only the first landing reaches the
  // mode's count.
  if (!alreadyOut) rulesOf(GameManag.get()).enemyKnockedOut(engine());
}

void KillZone::raiseLosePanel() {
  if (GameObject* panel = findLosePanel(engine()))
    panel->setActive(true);
  else
    logWarning("endgame: \"StartCanvas\" has no lose panel (child 7)");
}

// Only writes to the log; a trigger contact changes nothing in the fight.
void KillZone::onTriggerEnter(Collider2D& other) {
  GameObject* fighter = other.object().parent();
  if (!fighter) return;
  if (fighter->name() == "Perso") logInfo("WIn");
  if (fighter->name() == "Perso 2") logInfo("lose");
}

// Every fighter is watched against the world's edges; one that left the world is judged once, until
// it is back in play (a pooled enemy sent again).
void KillZone::watchTheWorldsEdges() {
  WorldEdges edges;
  if (!edgesOf(object(), edges)) return;
  // The fighter list is rebuilt once every kFighterScanSteps calls, so a newcomer may wait until
  // the next scan. Entries destroyed in between are caught by the null test in the loop.
  if (++sinceScan_ >= kFighterScanSteps) {
    sinceScan_ = 0;
    fighters_.clear();
    for (HealthBarEnemies* link : fighterLinks(engine())) fighters_.emplace_back(link);
  }
  // A fighter is forgotten once it is destroyed, switched off or back inside the edges. This is
  // what lets a reused copy be judged again the next time it leaves.
  std::erase_if(gone_, [&](const Ref<GameObject>& f) { return !f || !f->activeInHierarchy() || !leftTheWorld(*f, edges); });
  for (const Ref<HealthBarEnemies>& link : fighters_) {
    if (!link || !link->object().activeInHierarchy() || link->fellOut) continue;
    GameObject& fighter = link->object();
    if (std::find(gone_.begin(), gone_.end(), Ref<GameObject>(&fighter)) != gone_.end()) continue;
    if (!leftTheWorld(fighter, edges)) continue;
    // Noted before the rule is asked, so in a mode where leaving is no fall the fighter is still
    // passed over until it returns.
    gone_.emplace_back(&fighter);
    if (!rulesOf(GameManag.get()).leavingTheWorldIsAFall()) continue;
    // One body part stands in for the whole fighter, so leaving the world takes the same path as
    // landing on the zone.
    if (GameObject* part = bodyPartOf(fighter))
      land(*part);
    else
      link->fellOut = true;  // nothing of it on a fighter's layers: out all the same (a pooled copy goes home)
  }
}

void KillZone::fixedUpdate() {
  watchTheWorldsEdges();
  // Below 2 the countdown is idle, but the edges have already been watched for this step.
  if (timeToReset < 2) return;
  // The comparison uses the value before the decrement. From 4, one step leaves 3, the next asks
  // for the scene and leaves 2, and a last one leaves 1, where the countdown rests.
  if (timeToReset-- == 3) engine().loadScene(engine().activeSceneName());
  for (const Touch& touch : engine().input().stepTouches())
    if (touch.phase == TouchPhase::Began) rateTouch(touch.position);
  // Compared after the decrement, so the fades are switched off in the step that brings the
  // counter down to kLiftFadeAt.
  if (timeToReset == kLiftFadeAt)
    for (TransitionScene* fade : engine().findBehaviours<TransitionScene>(true)) fade->object().setActive(false);
}

// Turns the touch into a world point and goes by the name of the object whose collider is found
// there. Without a main camera, or with nothing under the finger, the touch is dropped.
void KillZone::rateTouch(Vec2 screen) {
  Camera* camera = Camera::main(engine());
  if (!camera) return;
  Collider2D* hit = engine().physics().overlapPoint(camera->screenToWorld(screen));
  if (!hit) return;
  logInfo("Check touch " + hit->object().path());
  const std::string& name = hit->object().name();
  if (name == "Yes") {
    engine().settings().setInt("hasRated", 1);
    logInfo("rate: the store page would open here");
  } else if (name == "No") {
    // Both answers store the same value, so the setting tells that the question was answered, not
    // how.
    engine().settings().setInt("hasRated", 1);
    if (Yes) Yes->setEnabled(false);
    if (No) No->setEnabled(false);
    if (RateButton) setDrawn(*RateButton, false);
    if (RightJoy) RightJoy->setActive(true);
    if (LeftJoy) LeftJoy->setActive(true);
  }
}

}  // namespace qv

/*
 * Handles contacts for a single body part, with a counter for touches between bodies and separate
 * paths for weapons and survival enemies. A contact raises invincib, which fixedUpdate runs down
 * and then puts the part back on its recorded layer. A weapon stuns both torso halves; on a live
 * survival enemy a hard blow also switches its limbs off and starts Desactive, at whose end the
 * whole body is deactivated. onDisable then restores the limbs and pose, ready for the next
 * activation.
 */
#include "fighter/skinad.h"

#include "core/articulation.h"
#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/layers.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"
#include "fighter/equilibre.h"
#include "fighter/hit_effects.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"

namespace qv {

Ref<skinad> skinad::instance;

namespace {

// The comma expression registers the reset during static initialisation, so the static handle is
// cleared along with the engine's other static state.
const bool kResetRegistered = (Engine::registerStaticReset([] { skinad::instance.reset(); }), true);


// A torso part by name: inside the part's own fighter first, then anywhere.
GameObject* findTorso(GameObject& part, const char* name) {
  if (GameObject* fighter = part.parent())
    if (GameObject* own = fighter->findInChildren(name)) return own;
  return part.engine().find(name);
}

void paintPart(GameObject& part, Color color) {
  setTint(part, color);
  // Extra fills of the same body (the foot under the shin), not its outline.
  for (GameObject* child : part.children())
    if (!child->get<Articulation>() && !child->body()) setTint(*child, color);
}

Equilibre* balanceOf(const Ref<GameObject>& torso) { return torso ? torso->get<Equilibre>() : nullptr; }

// The body layer a part belongs to. A part of the other fighter that this very contact has just moved
// out of reach still counts as the body it was: otherwise whichever fighter hears the contact first
// would turn untouchable alone.
int bodyLayerOf(const GameObject& part) {
  const skinad* reactions = part.get<skinad>();
  // layer is 0 until start records it; such a part is judged by its present layer.
  return reactions && reactions->layer != 0 && part.layer() == layer::kGhost ? reactions->layer : part.layer();
}

}  // namespace

void skinad::awake() {
  (void)kResetRegistered;
  instance = this;
}

void skinad::start() {
  if (!source) {
    GameObject* camera = engine().find("Main Camera");
    source = camera ? camera->get<AudioSource>() : nullptr;
  }
  GameObject* gmObject = engine().find("GameManager");
  gm = gmObject ? gmObject->get<GameManager>() : nullptr;
  // Recorded before contacts can make the part a ghost, because fixedUpdate later restores this
  // value.
  layer = object().layer();
  if (paints && !Player1) {
    // Without a game manager the part keeps its own colour. The black below is reached only by an
    // AiPart that also has Player1 set.
    if (gm) paintPart(object(), gm->skinColor);
  } else if (paints && AiPart) {
    paintPart(object(), {0, 0, 0, 1});
  }
  Corps1 = findTorso(object(), Player1 ? "Corps d" : "Corps");
  Corps2 = findTorso(object(), Player1 ? "Corps 2 d" : "Corps 2");
}

void skinad::onEnable() {
  if (!AiPart) return;
  // onDisable puts the part back at this height, so reading it again on the next enable gives the
  // same value and no drift builds up.
  hauteur = object().localPosition().y;
  if (AIParent) AIParent->visit([](GameObject& o) { o.setLayer(layer::kRedBody); });
}

void skinad::onDisable() {
  if (!AiPart) return;
  // A negative value stops the countdown, so a body enabled again is not switched off by an old
  // knock-down.
  Desactive = -5;
  setEnemyLimbs(true);
  object().setLocalPosition({0, hauteur, object().localPosition().z});
  object().setLocalRotation(0);
  if (BoutAi) {
    BoutAi->setLocalPosition({0, 1.5f, BoutAi->localPosition().z});
    BoutAi->setLocalRotation(0);
  }
}

void skinad::fixedUpdate() {
  // Restores the layer on the step that finds 1, then rests at -1. Four contacts in one step take
  // -1 to 79, past kGhostAt, and the layer comes back on the 79th step after.
  if (invincib >= 0 && invincib-- == 1) {
    bool redOnBlueSide = rulesOf(gm.get()).redJoinsBlue();
    object().setLayer(!AiPart && redOnBlueSide ? layer::kBlueBody : layer);
  }
  // After a knock-down sets 100, the enemy lies limp for 100 steps before its body is deactivated.
  if (Desactive > 0 && --Desactive == 0 && AIAllBody) AIAllBody->setActive(false);
}

void skinad::onCollisionEnter(const Collision& collision) {
  GameObject* other = collision.object;
  if (!other) return;
  int otherLayer = bodyLayerOf(*other);
  if (otherLayer == layer::kBlueBody || otherLayer == layer::kRedBody) {
    invincib += kPerContact;
    if (invincib >= kGhostAt) object().setLayer(layer::kGhost);
  }
  if (other->compareTag("arme")) {
    stun(collision);
    // Knocking down disables FollowPlayer1, so survivalEnemyLive turns false: the same enemy can't
    // score again while it is down, nor hurt the player further on in this contact.
    if (survivalEnemyLive() && collision.relativeSpeed() > ImpactPower) knockDown();
  }
  // Tests the present layer, not bodyLayerOf, so a player's part that is already a ghost takes no
  // damage.
  if (other->layer() == layer::kBlueBody && other->name() != "Slice Teleportation" && survivalEnemyLive())
    hurtPlayer(collision);
}

bool skinad::survivalEnemyLive() const { return AiPart && FollowPlayer1 && FollowPlayer1->enabled(); }

void skinad::stun(const Collision& collision) {
  // Even a slow touch of a weapon counts for 100; at speed 10 the blow is 130.
  float blow = collision.relativeSpeed() * 3 + 100;
  if (Equilibre* upper = balanceOf(Corps1)) upper->takeBlow(blow);
  if (Equilibre* lower = balanceOf(Corps2)) lower->takeBlow(blow);
}

void skinad::setEnemyLimbs(bool enabled) {
  if (FollowPlayer1) FollowPlayer1->setEnabled(enabled);
  for (Behaviour* b : {static_cast<Behaviour*>(corpsCode1.get()), static_cast<Behaviour*>(corpsCode2.get()),
                       static_cast<Behaviour*>(PiedCode1.get()), static_cast<Behaviour*>(PiedCode2.get()),
                       static_cast<Behaviour*>(JambeCode1.get()), static_cast<Behaviour*>(JambeCode2.get())})
    if (b) b->setEnabled(enabled);
}

void skinad::knockDown() {
  setEnemyLimbs(false);
  Desactive = 100;
  // The point counts only while the player still has life.
  if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += 1 + BonusScore;
}

void skinad::hurtPlayer(const Collision& collision) {
  GameObject* fighter = collision.object->parent();
  if (fighter && fighter->name() == "Perso" && JoueurVIe) JoueurVIe->takeLife(kEnemyTouchDamage);
  if (fighter && fighter->name() == "Perso 2" && JoueurVIe2 && engine().find("Perso 2"))
    JoueurVIe2->takeLife(kEnemyTouchDamage);
  // Life is taken on every such contact, but the blast and its sound come only when the draw is 2.
  if (gameRandom().range(0, 4) != 2) return;
  for (Vec2 point : collision.points) {
    for (explsionActiveKnockBack* blast : engine().findBehaviours<explsionActiveKnockBack>(true)) {
      if (blast->object().name() == "explosion (2)") {
        GameObject& explosion = blast->object();
        // Off and on again restarts a blast that is still active. With several contact points it
        // restarts at each and stays at the last.
        explosion.setActive(false);
        explosion.setActive(true);
        if (GameObject* push = engine().find("RedKnockback2"))
          if (auto* effector = push->get<PointEffector2D>()) effector->forceMagnitude = 1000;
        explosion.setPosition({point, explosion.position().z});
      }
      playHit();
    }
  }
}

void skinad::playHit() {
  if (!source) return;
  const std::string* clips[] = {&CoupStickman1, &CoupStickman2, &CoupStickman3};
  source->playOneShot(*clips[gameRandom().range(0, 3)]);
}

}  // namespace qv

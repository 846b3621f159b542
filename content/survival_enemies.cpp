/*
 * Makes two kinds of pooled enemy, both driven by a `PlayerDirection` that `makeChaser` turns into
 * a computer player. The ragdoll is a complete red fighter from the fighter template, rewired
 * after it is spawned: its body parts get hit reactions and its life link gets a private bar. The
 * flyer is assembled here from one body, one collider and a few sprites. Both templates keep the
 * life bars they were given and hand them to the scripts of every enemy they build.
 */
#include "content/survival_enemies.h"

#include "content/fighter_template.h"
#include "core/life_bar.h"
#include "core/health_bar_enemies.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/ai_hp.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "fighter/skinad.h"
#include "modes/pooled_enemy.h"

namespace qv {

namespace {

constexpr float kEnemySpeed = 5;
constexpr float kFlyerRadius = 0.45f;

// Null when the part is missing or lacks the behaviour, so a link filled from here can be empty.
template <class T>
T* partBehaviour(GameObject& root, const char* part) {
  GameObject* o = root.findInChildren(part);
  return o ? o->get<T>() : nullptr;
}

// A computer player that chases the player's torso; in two-player survival it picks either player.
void makeChaser(PlayerDirection& controller) {
  controller.IsHuman = false;
  controller.AI = true;
  // Enemies are never steered by a stick, whatever the mode.
  controller.AiMaster = true;
  controller.PlayerOneOrTwo = true;
  controller.speed = kEnemySpeed;
  // The tag lands on the object that carries the controller: the weapon hand of a ragdoll, but the
  // root of a flyer.
  controller.object().setTag("red");
}

}  // namespace

Template survivalEnemyTemplate(LifeBar* playerLife, LifeBar* secondLife) {
  // The template runs long after this function has returned, so the lambda keeps its own copies.
  // `red` is the second player's life here, not the life of this red fighter.
  Ref<LifeBar> blue = playerLife, red = secondLife;
  return [blue, red](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& enemy = engine.spawn(fighterTemplate(FighterSide::Red, {}), parent);
    enemy.setName("SurvivalEnemy");
    const FighterNames& names = fighterNames(FighterSide::Red);
    // A fighter's controller sits on its hand, not on the root, so the hand has to be found by its
    // side's name first.
    GameObject* hand = enemy.findInChildren(names.hand);
    auto* controller = hand ? hand->get<PlayerDirection>() : nullptr;
    if (controller) makeChaser(*controller);

    // Each direct child with a body gets its own `skinad`, but all of them are wired to the same
    // controller, torsos and legs, so a hit on any part reaches the whole enemy. Children without
    // a body are skipped.
    for (GameObject* part : enemy.children()) {
      if (!part->body()) continue;
      auto& reactions = part->add<skinad>();
      reactions.Player1 = true;
      reactions.AiPart = true;
      reactions.FollowPlayer1 = controller;
      reactions.corpsCode1 = partBehaviour<Equilibre>(enemy, names.upperTorso);
      reactions.corpsCode2 = partBehaviour<Equilibre>(enemy, names.lowerTorso);
      reactions.PiedCode1 = partBehaviour<Pied>(enemy, names.shin1);
      reactions.PiedCode2 = partBehaviour<Pied>(enemy, names.shin2);
      reactions.JambeCode1 = partBehaviour<Jambe>(enemy, names.thigh1);
      reactions.JambeCode2 = partBehaviour<Jambe>(enemy, names.thigh2);
      reactions.AIParent = &enemy;
      reactions.AIAllBody = &enemy;
      reactions.BoutAi = hand;
      reactions.JoueurVIe = blue;
      reactions.JoueurVIe2 = red;
    }

    // The kill zone takes a fallen enemy for a fighter and empties its life: a hidden one of its own.
    GameObject& life = engine.create("EnemyLife", &enemy);
    auto& dummy = life.add<LifeBar>();
    dummy.SurvivalModeOff = false;
    dummy.Hp = 1;
    auto* link = enemy.get<HealthBarEnemies>();
    // Replaces whatever bar the link held, so what is taken through it comes off this enemy's own
    // 1 Hp and not off a player's life.
    link->enemiesHp = &dummy;
    enemy.add<PooledEnemy>();
    return enemy;
  };
}

Template flyerTemplate(LifeBar* playerLife) {
  Ref<LifeBar> blue = playerLife;
  return [blue](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& flyer = engine.create("Flyer", parent);
    flyer.setLayer(layer::kDefault);
    Rigidbody2D::Settings settings;
    settings.gravityScale = 0;
    settings.mass = 1;
    settings.linearDrag = 1;
    auto& body = flyer.add<Rigidbody2D>(settings);
    // The star is 1.2 across, so its tips reach 0.6 and its notches 0.6 * 0.7 = 0.42: at 0.45 the
    // collider follows the notches and the tips stick out of it.
    flyer.add<CircleCollider2D>(kFlyerRadius);
    Shape spikes = Shape::of(ShapeKind::Star);
    spikes.points = 10;
    spikes.innerRatio = 0.7f;
    auto& ball = flyer.add<SpriteRenderer>(spikes, Vec2{1.2f, 1.2f}, Color{0.55f, 0.1f, 0.6f, 1});
    ball.outline = {true, {0.05f, 0, 0.08f, 1}, 0.06f};

    // The eyes look along +x, the way the flyer is turned to fly.
    GameObject& eyes = engine.create("Yeux", &flyer);
    eyes.setLocalPosition({0.1f, 0, -0.01f});
    for (float y : {0.13f, -0.13f}) {
      GameObject& eye = engine.create("Oeil", &eyes);
      eye.setLocalPosition({0.13f, y, 0});
      eye.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{0.22f, 0.22f}, Color{1, 1, 1, 1});
    }
    GameObject& dead = engine.create("YeuxMort", &flyer);
    // Sits where the open eyes are, 0.1 + 0.13 = 0.23 along x, and starts hidden; `flying` below
    // holds both sets.
    dead.setLocalPosition({0.23f, 0, -0.01f});
    Shape cross = Shape::of(ShapeKind::Cross);
    cross.thickness = 0.06f;
    dead.add<SpriteRenderer>(cross, Vec2{0.35f, 0.35f}, Color{1, 1, 1, 1});
    dead.setActive(false);

    auto& controller = flyer.add<PlayerDirection>();
    // Here the controller, the body and the collider share one object, so the body is linked by
    // hand.
    controller.rb = &body;
    makeChaser(controller);
    auto& flying = flyer.add<AiHp>();
    flying.MouvementAi = &controller;
    flying.angleRot = 0;
    flying.yeuxNormal = &eyes;
    flying.yeuxMort = &dead;
    flying.JoueurVIe = blue;
    return flyer;
  };
}

}  // namespace qv

#include "core/run_order.h"
#include "core/layers.h"
#include "fighter/hit_resolution.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/health_bar.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"
#include "fighter/player_direction.h"
#include "fighter/to_get_all_joints.h"

namespace qv {

namespace {

// Life a copied fighter loses by body part: campaign enemies, and the co-operative partner.
struct CopyDamage {
  float weakPoint, limb, head;
};
constexpr CopyDamage kEnemyDamage{0.4f, 0.3f, 0.5f};
constexpr CopyDamage kPartnerDamage{0.004f, 0.003f, 0.005f};

float copyDamage(const CopyDamage& d, const std::string& tag) {
  if (tag == "pointfaible") return d.weakPoint;
  if (tag == "membre") return d.limb;
  if (tag == "tete") return d.head;
  return 0;
}

// The kill-count survival brings the next enemy through the campaign spawner.
void spawnNextEnemy(Engine& engine) {
  for (Behaviour* b : engine.findBehaviours<Behaviour>())
    if (b->hasMethod("SpawnEnemies")) {
      b->call("SpawnEnemies");
      return;
    }
}

void goLimp(GameObject& fighter, barre& life) {
  if (auto* joints = fighter.get<ToGetAllJoints>()) joints->forGetJoints();
  life.Hp = 0;
}

}  // namespace

float damageFor(const std::string& tag, float damage) {
  if (tag == "pointfaible") return damage / 1.5f;
  if (tag == "membre") return damage * 0.5f;
  if (tag == "tete") return damage / 1.2f;
  return 0;
}

int WeaponCollisionManager::executionOrder() const { return order::kContacts; }

void WeaponCollisionManager::findParts() {
  Membre = object().body();
  if (!source) {
    GameObject* camera = engine().find("Main Camera");
    source = camera ? camera->get<AudioSource>() : nullptr;
  }
  GameObject* gmObject = engine().find("GameManager");
  gManag = gmObject ? gmObject->get<GameManager>() : nullptr;
}

void WeaponCollisionManager::start() { findParts(); }

void WeaponCollisionManager::onEnable() {
  findParts();
  TimeReCollision = -1;
  TimeCollision = -1;
}

void WeaponCollisionManager::fixedUpdate() {
  if (source && gManag) source->setVolume(gManag->Volume);
  TimeReCollision -= 1;
  TimeCollision -= 1;
}

bool WeaponCollisionManager::countsForSide(const GameObject& other) const {
  if (!AttackOnlyEnnemy) return true;
  return (BlueObject && other.layer() == layer::kRedBody) || (RedObject && other.layer() == layer::kBlueBody);
}

void WeaponCollisionManager::onCollisionEnter(const Collision& contact) {
  GameObject* other = contact.object;
  if (!other || !countsForSide(*other)) return;
  float speed = Membre ? Membre->velocity().length() : 0;
  if (TimeCollision < 0) takeLife(*other);
  if (TimeReCollision >= 0) return;
  push(contact, *other, speed);
  TimeReCollision = kPushCooldown;
  TimeCollision = kDamageCooldown;
}

void WeaponCollisionManager::takeLife(GameObject& other) {
  const std::string& tag = other.tag();
  if (GameObject* fighter = other.parent()) {
    bool enemy = fighter->compareTag("Enemies");
    bool partner = fighter->name() == "PersoDouble";
    barre* life = (enemy || partner) ? lifeBarOf(fighter) : nullptr;
    if (life) {
      life->Hp -= copyDamage(enemy ? kEnemyDamage : kPartnerDamage, tag);
      if (life->Hp <= 0) {
        goLimp(*fighter, *life);
        if (enemy && GameManager::instance && GameManager::instance->ischeckSurvival) {
          ++GameManager::countkills;
          spawnNextEnemy(engine());
        }
      }
    }
  }
  if (AutreJoueur) AutreJoueur->Hp -= damageFor(tag, DAMAGE);
}

void WeaponCollisionManager::push(const Collision& contact, GameObject& other, float speed) {
  const std::string& tag = other.tag();
  Rigidbody2D* body = contact.body;
  Vec2 origin = object().position().xy();
  float a = std::min(10 * speed, kMaxPushSpeed);
  bool twoPlayerSurvival = gManag && gManag->TwoPlayerSurvival;

  for (Vec2 point : contact.points) {
    Vec2 offset = point - origin;
    if (tag == "arme") {
      if (PlayerBout)
        if (auto* hand = PlayerBout->get<PlayerDirection>()) hand->stunBras = a * 0.5f;
      a = std::min(a + 30, 80.0f);
      if (a > 15) showEffect(point);
      if (body) body->addForce(offset.normalized() * (a * chocpowerWeapon));
      play(CoupArme, CoupArme2, CoupArme3);
    } else if (tag == "pointfaible") {
      play(CoupStickman1, CoupStickman2, CoupStickman3);
      a = (a + 125) / 3;
      if (a > 5) showEffect(point);
      if (body) body->addForce(offset * (a * chocpowerSmallMember));
    } else if (tag == "membre") {
      play(CoupStickman1, CoupStickman2, CoupStickman3);
      a = std::min((a + 30) / 3, 40.0f);
      if (a > 5) showEffect(point);
      if (body) body->addForce(offset * (a * chocpowerMember));
      if (!twoPlayerSurvival && CorpsDeAutreStick) CorpsDeAutreStick->addForce(offset * (a * chocpowerMember * 1.5f));
    } else if (tag == "tete") {
      play(CoupStickman1, CoupStickman2, CoupStickman3);
      a = (a + 150) / 3;
      if (a > 5) showEffect(point);
      if (body) body->addForce(offset * (a * chocpowerTete));
    } else {
      break;
    }
    rbAutreCollider = body;
  }
}

void WeaponCollisionManager::showEffect(Vec2 point) {
  if (!collision || collision->activeInHierarchy()) return;
  collision->setActive(false);
  collision->setActive(true);
  collision->setPosition({point, collision->position().z});
}

void WeaponCollisionManager::play(const std::string& a, const std::string& b, const std::string& c) {
  if (!source) return;
  int pick = gameRandom().range(0, 3);
  source->playOneShot(pick == 0 ? a : pick == 1 ? b : c);
}

}  // namespace qv

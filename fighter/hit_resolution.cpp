#include "core/run_order.h"
#include "core/layers.h"
#include "fighter/hit_resolution.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/game_manager.h"
#include "core/life_bar.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"
#include "fighter/player_direction.h"
#include "fighter/to_get_all_joints.h"

namespace qv {

namespace {

// What a hit does by the part it lands on. Push speeds grow with the striking part's own speed `a`:
// each contact point turns it into (a + add) / divide, at most cap, carried on to the next point.
struct HitResponse {
  float damageDivide;                  // life taken = DAMAGE / this; 0 takes none
  float enemyDamage, partnerDamage;    // life a copied fighter loses: campaign enemy, co-op partner
  float add, divide, cap;
  float effectAbove;                   // the spark shows above this push speed
  float WeaponCollisionManager::*push; // the push factor of the part
  bool clash;                          // weapon on weapon: stuns the hand, clash sounds after the push
  bool dragTorso;                      // limbs drag the other fighter's torso along
};

constexpr float kNoCap = std::numeric_limits<float>::infinity();

// By BodyPart: head, limb, weak point, weapon.
constexpr std::array<HitResponse, 4> kResponses{{
    {1.2f, 0.5f, 0.005f, 150, 3, kNoCap, 5, &WeaponCollisionManager::chocpowerTete, false, false},
    {2, 0.3f, 0.003f, 30, 3, 40, 5, &WeaponCollisionManager::chocpowerMember, false, true},
    {1.5f, 0.4f, 0.004f, 125, 3, kNoCap, 5, &WeaponCollisionManager::chocpowerSmallMember, false, false},
    {0, 0, 0, 30, 1, 80, 15, &WeaponCollisionManager::chocpowerWeapon, true, false},
}};

const HitResponse* responseTo(BodyPart part) {
  return part == BodyPart::Other ? nullptr : &kResponses[static_cast<size_t>(part)];
}

void goLimp(GameObject& fighter, LifeBar& life) {
  if (auto* joints = fighter.get<ToGetAllJoints>()) joints->forGetJoints();
  life.Hp = 0;
}

}  // namespace

BodyPart bodyPartOf(std::string_view tag) {
  if (tag == "tete") return BodyPart::Head;
  if (tag == "membre") return BodyPart::Limb;
  if (tag == "pointfaible") return BodyPart::WeakPoint;
  if (tag == "arme") return BodyPart::Weapon;
  return BodyPart::Other;
}

float damageFor(BodyPart part, float damage) {
  const HitResponse* r = responseTo(part);
  return r && r->damageDivide != 0 ? damage / r->damageDivide : 0;
}

float damageFor(const std::string& tag, float damage) { return damageFor(bodyPartOf(tag), damage); }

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
  BodyPart part = bodyPartOf(other.tag());
  const HitResponse* response = responseTo(part);
  if (GameObject* fighter = other.parent()) {
    bool enemy = fighter->compareTag("Enemies");
    bool partner = fighter->name() == "PersoDouble";
    LifeBar* life = (enemy || partner) ? lifeBarOf(fighter) : nullptr;
    if (life) {
      // Only the blow that empties the bar knocks out: one on a body already down counts nothing.
      bool wasUp = life->Hp > 0;
      if (response) life->takeLife(enemy ? response->enemyDamage : response->partnerDamage);
      if (wasUp && life->Hp <= 0) {
        goLimp(*fighter, *life);
        if (enemy) rulesOf(gManag.get()).enemyKnockedOut(engine());
      }
    }
  }
  if (AutreJoueur) AutreJoueur->takeLife(damageFor(part, DAMAGE));
}

void WeaponCollisionManager::push(const Collision& contact, GameObject& other, float speed) {
  const HitResponse* r = responseTo(bodyPartOf(other.tag()));
  if (!r) return;
  Rigidbody2D* body = contact.body;
  Vec2 origin = object().position().xy();
  float a = std::min(10 * speed, kMaxPushSpeed);
  // On Blue's side the Red fighter's blows never drag the Blue torso along.
  bool redOnBlueSide = rulesOf(gManag.get()).redJoinsBlue();
  float factor = this->*(r->push);

  for (Vec2 point : contact.points) {
    Vec2 offset = point - origin;
    if (r->clash) {
      if (PlayerBout)
        if (auto* hand = PlayerBout->get<PlayerDirection>()) hand->stunBras = a * 0.5f;
    } else {
      play(CoupStickman1, CoupStickman2, CoupStickman3);
    }
    a = std::min((a + r->add) / r->divide, r->cap);
    if (a > r->effectAbove) showEffect(point);
    // A clash pushes the other weapon away from the contact at a set strength; a body is pushed by the
    // contact's offset, so farther points push harder.
    Vec2 along = r->clash ? offset.normalized() : offset;
    if (body) body->addForce(along * (a * factor));
    if (r->dragTorso && !redOnBlueSide && CorpsDeAutreStick)
      CorpsDeAutreStick->addForce(offset * (a * factor * 1.5f));
    if (r->clash) play(CoupArme, CoupArme2, CoupArme3);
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

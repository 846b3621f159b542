// On every striking part of a weapon: when it touches the other side's fighter it takes a fixed
// amount of life by body part (head, limb, weak point) and pushes the part with a force that grows
// with its own speed; when it meets another weapon it stuns its owner's hand. Two cooldowns limit
// how often a part damages and pushes.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

// The parts a weapon can land on, read from their tags once per contact.
enum class BodyPart { Head, Limb, WeakPoint, Weapon, Other };

// "tete", "membre", "pointfaible", "arme"; anything else is Other.
BodyPart bodyPartOf(std::string_view tag);

class AudioSource;
class GameManager;
class GameObject;
class Rigidbody2D;
class LifeBar;

class WeaponCollisionManager : public Behaviour {
 public:
  static constexpr float kMaxPushSpeed = 200;
  static constexpr float kPushCooldown = 10;
  static constexpr int kDamageCooldown = 5;

  const char* typeName() const override { return "WeaponCollisionManager"; }
  int executionOrder() const override;
  void start() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;

  bool AttackOnlyEnnemy = true;
  bool BlueObject = false;
  bool RedObject = false;
  Ref<GameObject> collision;
  Ref<Rigidbody2D> rbAutreCollider;
  Ref<Rigidbody2D> Membre;
  float chocpowerWeapon = 5;
  float chocpowerTete = 15;
  float chocpowerMember = 13;
  float chocpowerSmallMember = 17;
  float TimeReCollision = -1;
  Ref<GameObject> PlayerBout;
  Ref<Rigidbody2D> CorpsDeAutreStick;
  Ref<LifeBar> AutreJoueur;
  float DAMAGE = 0.07f;
  int TimeCollision = -1;
  Ref<AudioSource> source;
  std::string CoupArme = "clash_1", CoupArme2 = "clash_2", CoupArme3 = "clash_3";
  std::string CoupStickman1 = "hit_1", CoupStickman2 = "hit_2", CoupStickman3 = "hit_3";
  Ref<GameManager> gManag;

 private:
  void findParts();
  bool countsForSide(const GameObject& other) const;
  void takeLife(GameObject& other);
  void push(const Collision& contact, GameObject& other, float speed);
  void showEffect(Vec2 point);
  void play(const std::string& a, const std::string& b, const std::string& c);
};

// Life taken from a fighter's bar by a weapon of `damage`, by the tag of the part it hit; 0 for parts
// that take none.
float damageFor(BodyPart part, float damage);
float damageFor(const std::string& tag, float damage);

}  // namespace qv

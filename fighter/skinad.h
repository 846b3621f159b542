// On every body part of a fighter (and of the terrain-survival enemies): paints the part, makes it
// briefly untouchable after repeated body contacts, stuns the torso when a weapon lands, and for a
// survival enemy, knocks it down on a hard hit (a point for the player) or lets it hurt the player.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class AudioSource;
class Equilibre;
class GameManager;
class GameObject;
class Jambe;
class Pied;
class PlayerDirection;
class LifeBar;

class skinad : public Behaviour {
 public:
  static Ref<skinad> instance;
  // Invulnerability counter that moves the part out of reach.
  static constexpr int kGhostAt = 70;
  static constexpr int kPerContact = 20;
  static constexpr float kEnemyTouchDamage = 0.014f;

  const char* typeName() const override { return "skinad"; }
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;

  bool Player1 = false;
  bool AiPart = false;
  // Off for a fighter that draws a look of its own (the co-operative partner): its colour is kept.
  bool paints = true;
  int layer = 0;
  int invincib = 0;
  Ref<GameObject> Corps1, Corps2;
  Ref<PlayerDirection> FollowPlayer1;
  Ref<Equilibre> corpsCode1, corpsCode2;
  Ref<Pied> PiedCode1, PiedCode2;
  Ref<Jambe> JambeCode1, JambeCode2;
  Ref<GameObject> AIParent, AIAllBody, BoutAi;
  float hauteur = 0;
  int Desactive = -5;
  Ref<LifeBar> JoueurVIe, JoueurVIe2;
  float ImpactPower = 10;
  float BonusScore = 0;
  Ref<AudioSource> source;
  std::string CoupStickman1 = "hit_1", CoupStickman2 = "hit_2", CoupStickman3 = "hit_3";
  Ref<GameManager> gm;

 private:
  bool survivalEnemyLive() const;
  void setEnemyLimbs(bool enabled);
  void stun(const Collision& collision);
  void knockDown();
  void hurtPlayer(const Collision& collision);
  void playHit();
};

}  // namespace qv

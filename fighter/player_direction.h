// The controller of one fighter, on the hand at the end of its weapon arm. Each physics step it turns
// the joystick's direction into a move of the hand at constant speed; the rest of the ragdoll hangs
// from the hand and follows. Holding the stick up or down for 45 steps on the ground fills the ability
// bar and fires a power jump or raises the shield.
#pragma once

#include <span>
#include <string>

#include "core/arena_table.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class AudioSource;
class GameManager;
class GameObject;
class LeftJoystick;
class RightJoystick;
class Rigidbody2D;

class PlayerDirection : public Behaviour {
 public:
  static constexpr int kAbilitySteps = 45;
  static constexpr float kPowerJumpImpulse = 175;

  const char* typeName() const override { return "PlayerDirection"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;

  // The stick this controller reads, by side and the game manager's layout.
  bool readsRightJoystick() const;
  // Whether the human of a one-player game steers with the right stick (the left-handed layout).
  static bool playerOnRightStick(const GameManager* gm);
  // The fight is decided: the computer takes no more decisions and the controller steers nothing.
  void standDown();
  bool standingDown() const { return standingDown_; }

  // Scene data.
  float speed = 10;
  Ref<Rigidbody2D> rb;
  Ref<LeftJoystick> leftJoystick;
  Ref<RightJoystick> rightJoystick;
  bool PlayerOneOrTwo = false;
  // A fighter of Blue's side steered with the second player's stick (the co-operative partner).
  bool secondStick = false;
  bool AI = false;
  bool AiMaster = false;
  bool IsHuman = true;
  int Charge = 0;
  Ref<Rigidbody2D> RelativeCorpsPoint;
  Ref<GameObject> Shield;
  Ref<GameObject> AbilityBarre;
  Ref<AudioSource> source;
  std::string PowerJump = "jump";
  std::string PowerBlock = "block";

  // State read and written by the legs, feet, weapons and the computer opponent.
  Ref<GameManager> SkinChoose;
  Vec2 direction;
  float Devx = 0, Devy = 0;
  int PowerWeapon = 0;
  float stunBras = 0;
  int Level = 0;
  float DirectionHaut = 0;
  int ColTime = 0;
  int AiSuivrePlayer = 0;
  int AbilityControl = 0;
  int timeShield = 0;
  float lol = 0;
  int ShieldIntensity = 0;
  float PauseCherche = 1;
  float ability = 1;
  int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0, R_Ability = 0, R_Rienfaire = 0;
  // The solid ground of the arena fought on, from its row of the arena table (set by the fight
  // set-up; empty where no row applies): the level-based opponent keeps back from its ends.
  std::span<const GroundSpan> ground;
  // What sweeps along that ground, if anything (set by the fight set-up): the opponent jumps it.
  Ref<Rigidbody2D> sweeper;

 private:
  Vec2 rawDirection() const;
  void runAbilityBar(float y);
  void rechargeShield();
  void fireAbility(float y);
  void raiseShield();
  void holdForShield();
  void showBar(float fill);
  void hideBar();
  bool standingDown_ = false;
};

}  // namespace qv

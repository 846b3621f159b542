// The electric axe: a double axe on a handle. Its power hit is one of three, drawn in turn and shown
// by the rune's colour: a throw that flies back to the hand (shocking whatever it strikes on the way
// out), a rage swing that winds up, swings and ends in a thunder blast, or a wind that blows the
// other fighter away along the aim. The wind never comes twice in a row.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class AreaEffector2D;
class CircleCollider2D;
class GameObject;
class HingeJoint2D;
class PointEffector2D;
class Rigidbody2D;
class WeaponCollisionManager;

class DoubleAxe : public Weapon, public WeaponFrame {
 public:
  enum Choice { kThrow = 0, kRage = 1, kWind = 2 };
  static constexpr float kThrowCooldown = 50, kWindCooldown = 250, kRageCooldown = 150;
  static constexpr float kThrowImpulse = 20;
  static constexpr double kReturnDelay = 0.5, kRearmDelay = 0.02, kShockSeconds = 0.3;
  static constexpr float kCatchDistanceSq = 20;
  // A throw that has not come back after this many steps of its return flight (caught on the
  // scenery) is put back in the hand, so the axe is never lost.
  static constexpr int kLongestReturn = 200;
  static constexpr float kRageWindUp = 200, kRageSwing = 500;
  static constexpr float kThrownDamage = 0.155f, kThrownHandleDamage = 0.085f;
  static constexpr float kCaughtDamage = 0.04f, kCaughtHandleDamage = 0.0075f;

  DoubleAxe();
  const char* typeName() const override { return "DoubleAxe"; }
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility, PowerWind, PowerPunch}; }

  void ReturnAxe() { Return = true; }
  void ActivateAxe();
  void colide();
  void removeRage() { rage = false; }

  Vec2 Powerhit;
  Vec2 direction;
  Ref<Rigidbody2D> rbSword;
  float maniment = 3000;
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;
  std::string PowerAbility, PowerPunch, PowerWind;
  Ref<GameObject> bras;
  Ref<SpriteRenderer> IndicColor;
  int PowerChoice = 0;
  bool Wind = false;
  bool Throw = false;
  bool Return = false;
  Ref<HingeJoint2D> jointArme;
  Ref<HingeJoint2D> jointLame;
  float Distance = 0;
  Ref<GameObject> Manche;
  Ref<Rigidbody2D> manche;
  Ref<CircleCollider2D> electricChocWave;
  Ref<GameObject> ElectricWaveEffect;
  float Cooldown = 0;
  Ref<WeaponCollisionManager> lameChar;
  Ref<GameObject> Vent;
  Ref<AreaEffector2D> WindParam;
  float windPower = 0;
  bool rage = false;
  Ref<GameObject> axePunch;

  // The rune's colour for a drawn power.
  static Color choiceColour(int choice);

 private:
  void launch();
  void stepRage();
  void stepWind();
  void stepReturn();
  void catchAxe();
  void setMarkers(bool enabled);
  void setDamage(float axe, float handle);
  void drawChoice(bool afterWind);

  int returnSteps_ = 0;
  // The handle's and head's places in the hand's frame as the fight starts, where a caught axe goes.
  Vec2 handleAt_, headAt_;
  float handleTurn_ = 0, headTurn_ = 0;
};

}  // namespace qv

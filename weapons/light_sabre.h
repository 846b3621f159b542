// The light sabre: a sabre in each hand that a flick joins into one double-bladed sabre (longer,
// harder hitting, free to spin, pushed along the aim) and the next flick splits again. Every second
// the main sabre may arm a force power, shown by its sign on the hilt; the next flick releases it with
// the toggle: a lightning bolt that shocks the other fighter, or a force punch that shoves.
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/cooldown_frame.h"

namespace qv {

class GameObject;
class HingeJoint2D;
class WeaponCollisionManager;

class lightsab : public Weapon, public CooldownFrame {
 public:
  static constexpr int kCooldown = 10;
  static constexpr float kJoinedPush = 15;  // impulse along the aim each step while joined
  static constexpr int kPowerDraws = 15;    // the force-power timer draws 0..14 each second
  static constexpr int kLightning = 3;
  static constexpr int kForcePunch = 5;

  lightsab();
  const char* typeName() const override { return "lightsab"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override;

  // The repeating draw of the main sabre: may arm a force power while none is pending.
  void PowerRandom();

  bool MainSabre = false;
  bool DoubleActive = false;
  Ref<GameObject> AutreSabre;
  Ref<GameObject> doubleSabreApp;
  Ref<WeaponCollisionManager> saberStat;
  Ref<HingeJoint2D> mainHing;
  Ref<GameObject> forceEclair, forcePunch;            // the pending power's sign
  Ref<GameObject> forceEclairPower, forcePunchPower;  // the released lightning and force punch
  int power = 0;
  bool powerAcitavtion = false;
  std::string PowerAbilityElectric;
  std::string PowerAbilityForcePunch;

 private:
  void launch();
  void split();
  void join();
  void releaseForce();
  void release(GameObject* released, GameObject* sign, const std::string& clip, float volume);
  void setBlade(Vec2 offset, Vec2 size, float damage, float member, float smallMember, float weapon, float limit);
};

// The released power's colliders: on while it strikes, off once the sabre has cooled down.
void setColliders(GameObject& object, bool enabled);

}  // namespace qv

// The shuriken: a star in the hand, moved by the aim like a blade. Its power hit throws a spinning
// star three times; the fourth is a fire dash: for 118 steps the star drags the fighter, made
// invisible on the ghost layer, with twenty times the handling force and no collider of its own.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "weapons/cooldown_frame.h"

namespace qv {

class GameObject;

class Shuriken : public Weapon, public CooldownFrame {
 public:
  static constexpr int kThrowCooldown = 55;
  static constexpr int kDashCooldown = 125;
  static constexpr int kThrows = 3;
  static constexpr int kFireSteps = 120;
  static constexpr int kFireEndsAt = 2;
  static constexpr float kFireHandling = 20;
  static constexpr float kThrow = 21;
  static constexpr float kDash = 50;

  Shuriken() { PowerAbility = "shing"; }
  const char* typeName() const override { return "Shuriken"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility, PowerAbilityUltime}; }

  Ref<GameObject> Montagne;  // the thrown star
  int NumberShuriken = 0;
  Ref<GameObject> fire;
  int FireCooldown = 0;
  Ref<GameObject> FireCooldownIndic;  // shown, not switched on, so the sign is no part in play
  std::string PowerAbilityUltime = "fire";
  Ref<GameManager> gManag;
  Ref<GameObject> PlayerParent;

 private:
  void announce();
  void endFireDash();
  void throwStar();
  void fireDash();
  void setOwnCollider(bool on);
};

}  // namespace qv

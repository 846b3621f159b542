// The scythe: a curved blade on a long handle, pushed along the aim. Its power hit opens a wide zone
// round the scythe that shrinks as it follows the blade and pulls the enemy in, while the scythe's own
// fighter turns translucent and cannot be touched for 50 steps.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "weapons/cooldown_frame.h"

namespace qv {

class GameObject;

class Scythe : public Weapon, public CooldownFrame {
 public:
  static constexpr int kCooldown = 370;
  static constexpr float kZoneRadius = 15;
  static constexpr float kZoneShrink = 0.16f;
  static constexpr int kShrinkUntil = 271;  // the zone follows and shrinks on the launch step and 99 more
  static constexpr int kSolidAgain = 320;   // 50 steps after the launch
  static constexpr float kGhostAlpha = 0.35f;

  Scythe() { PowerAbility = "wail"; }
  const char* typeName() const override { return "Faux"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> ObjectEnvoi;   // the zone, with its circle collider
  Ref<GameObject> PlayerParent;  // the fighter that turns translucent
  Ref<GameManager> gManag;

 private:
  void launch();
  void followWithZone();
};

}  // namespace qv

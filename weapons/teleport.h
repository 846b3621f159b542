// The wand's teleport orb: 34 steps after it is fired, its fighter (all but its temporary objects)
// lands beyond the orb by a tenth of the way from the torso; the step before, the fighter's colliders
// go off so the parts can pass what lies between, and the step after they are back and the orb is gone.
#pragma once

#include "weapons/weapon_frame.h"
#include "weapons/teleport_carry.h"

namespace qv {

class GameObject;

class teleport : public WeaponPart, public TeleportCarry {
 public:
  static constexpr int kGhost = 33;
  static constexpr int kMove = 34;
  static constexpr int kRelease = 35;
  static constexpr float kShare = 0.1f;

  const char* typeName() const override { return "teleport"; }
  void onEnable() override { time = 0; }
  void onDisable() override { time = 0; }
  void fixedUpdate() override;

  // Temporary objects (a shield, a bomb: anything with a DestroyerManager) stay where they are.
  static bool rides(const GameObject& object);
};

}  // namespace qv

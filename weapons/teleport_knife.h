// The knife's thrown slice: its fighter goes ghost at once (every collider off but the slice's own),
// and 8 steps after the throw the whole fighter lands beyond the slice by half the way it flew; at 15
// steps the fighter is solid again and the slice is gone.
#pragma once

#include "weapons/weapon_frame.h"
#include "weapons/teleport_carry.h"

namespace qv {

class teleportKnife : public WeaponPart, public TeleportCarry {
 public:
  static constexpr const char* kSliceName = "Slice Teleportation";
  static constexpr int kGhost = 1;
  static constexpr int kMove = 8;
  static constexpr int kRelease = 15;
  static constexpr float kShare = 0.5f;

  const char* typeName() const override { return "teleportKnife"; }
  void onEnable() override { time = 0; }
  void onDisable() override { time = 0; }
  void fixedUpdate() override;
};

}  // namespace qv

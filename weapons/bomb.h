// The bomb: no normal attack; its power hit throws a spinning bomb from its pool along the aim. The
// bomb's fuse and blast are its own (BombBlastManager, DestroyerManager).
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "weapons/shooter_frame.h"

namespace qv {

class Bomb : public Weapon, public ShooterFrame {
 public:
  static constexpr int kCooldown = 90;

  Bomb() {
    PowerAbility = "whoosh";
    Speed = 3;
    speed = 10;
  }
  const char* typeName() const override { return "bomb"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Pool SuperBullet;  // the bombs

 private:
  void throwBomb();
};

// Black when ready, white while recharging.
inline constexpr ReadyColours kBombColours{ready::kBlack, ready::kBlack, ready::kWhite};

}  // namespace qv

// The wand: a held wand whose power hit is one of three, drawn at random and shown by the colour of
// its trail: a magic bolt, a crate thrown up as a wall, or an orb that carries the fighter to where it
// flew. The wand points along its own (-1, -1) diagonal, where everything leaves it.
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/projectile.h"
#include "weapons/random_power.h"

namespace qv {

class GameObject;
class ParticleEffect;

class Baguette : public Weapon, public RandomPowerFrame {
 public:
  static constexpr int kCooldown = 100;
  static constexpr int kPowers = 3;  // 0 bolt, 1 crate, 2 teleporter
  static constexpr float kCrateTurn = 45;
  static constexpr Vec2 kCrateShift{-1, 0};  // in the crate's own axes, after its turn

  const char* typeName() const override { return "Baguette"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override {
    return {PowerAbilityAttack, PowerAbilityShield, PowerAbilityTeleport};
  }

  Pool arrow, caisse, Teleportation;
  float speed = 2;  // the launch impulse
  Ref<GameObject> Baguet;
  Ref<ParticleEffect> TrailBaguette;
  std::string PowerAbilityAttack = "zap", PowerAbilityShield = "pop", PowerAbilityTeleport = "warp";

 private:
  void findTrail();
  void showPower();
  void launch();
  void play(const std::string& clip);
};

}  // namespace qv

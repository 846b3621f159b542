// The infinity gauntlet: a glove pushed along the aim whose power hit is one of six, drawn at random
// and shown by the colour of its crystal: a protective bubble, a black hole that pulls the enemy in, a
// meteor shower, a zone that slows the enemy, a confusion that throws every other fighter's arm off its
// aim for 100 steps, or a ray shot along the aim.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "weapons/random_power.h"

namespace qv {

class GameObject;
class MeteoreApparition;
class PlayerDirection;
class SpriteRenderer;

class InfinityGauntlet : public Weapon, public RandomPowerFrame {
 public:
  // 0 protection, 1 black hole, 2 meteor shower, 3 slow-down zone, 4 confusion, 5 ray
  static constexpr int kPowers = 6;
  static constexpr int kCooldown = 200;
  static constexpr int kMeteorsUntil = 30;    // the shower stops at this Cooldown
  static constexpr int kConfusionUntil = 100;  // the offsets are cleared at this Cooldown
  static constexpr float kConfusion = 5;       // offsets drawn in [-5, 5]
  static constexpr float kBlackHoleImpulse = 10;
  static constexpr float kRayImpulse = 300;
  static constexpr float kVolume = 0.4f;
  static constexpr float kGlowAlpha = 0.3f;
  static constexpr std::array<Color, kPowers> kColours{
      {{1, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0.5f, 0, 1}}};

  const char* typeName() const override { return "InfinityGauntlet"; }
  void start() override;
  void fixedUpdate() override;
  void onDisable() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> Protection, TrouNoir, Ralentissement, Rayon;
  Ref<MeteoreApparition> MeteorLOL;
  Ref<SpriteRenderer> ImageCrystale, ImageReflet;
  Ref<PlayerDirection> DirCode;  // the gauntlet's own fighter's controller, never confused
  Ref<GameObject> ConfusionSign;  // shown spinning over a confused fighter's head
  bool ChangePlayer = false;
  float DirxLol = 0, DiryLol = 0;

 private:
  void glow();
  void launch();
  void place(GameObject* part, Vec2 impulse = {}, bool relative = false);
  void confuse();
  void endConfusion();
  void stopMeteors();
  void showConfusion();
  std::vector<Ref<PlayerDirection>> confused_;  // every controller this confusion offset
  Ref<GameObject> confusedHead_;
};

}  // namespace qv

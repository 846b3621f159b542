// The iron hand: an armoured fist pushed along the aim whose power hit is one of three, drawn at random
// and shown by the colour of its palm light and a logo: a flame thrower that burns along the fist and
// sheds flame puffs, a jet flight that lifts the fighter when aimed down, or a laser shot along the aim.
// The fist's forward is its own +x; the flame, the puffs and the jet point along their own +y and are
// turned a quarter clockwise from the fist, so they point forward too.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "weapons/random_power.h"

namespace qv {

class GameObject;
class Rigidbody2D;
class SpriteRenderer;

class IronHand : public Weapon, public RandomPowerFrame {
 public:
  static constexpr int kPowers = 3;  // 0 flame thrower, 1 jet flight, 2 laser
  static constexpr int kCooldown = 140;
  static constexpr int kFlightCooldown = 100;
  static constexpr int kPuffEvery = 15;     // puffs at Cooldown 135, 120, ... 45
  static constexpr int kFlameEnds = 30;
  static constexpr int kFistFreed = 125;     // the fist may turn again
  static constexpr int kFlightEnds = 20;
  static constexpr float kLift = 270;        // the flight's force on the torso, per unit of 1.5 x aim
  static constexpr float kLaserImpulse = 140;
  static constexpr float kPuffImpulse = 40;
  static constexpr float kReadyAlpha = 0.9f;
  static constexpr float kSpentAlpha = 0.5f;

  IronHand();
  const char* typeName() const override { return "IronHand"; }
  void start() override;
  void fixedUpdate() override;
  void onDisable() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbilityFire, PowerAbilityFly, PowerAbilityLaser}; }

  Ref<GameObject> Laser, Flamme, FlammeEffect, Propulsion;
  Ref<SpriteRenderer> Indic;
  std::vector<Ref<GameObject>> Logos;  // one a power, shown while ready
  std::string PowerAbilityFire = "fire", PowerAbilityFly = "jet", PowerAbilityLaser = "beam";
  bool flametrow = false;
  bool Flight = false;
  Ref<Rigidbody2D> Corps;

 private:
  void launch();
  void flameStep();
  void flightStep();
  void play(const std::string& clip);
  void placeForward(GameObject& part) const;
  void freeFist();
};

}  // namespace qv

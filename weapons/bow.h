// The bow: while aimed, the other arm draws the string back and an arrow leaves every 50 steps (the
// draw is heard 15 steps before); after each arrow the string snaps straight and the draw rests for
// 30 steps. Its power hit is a dash: the fighter turns translucent on the ghost layer for 60 steps and
// its torso is thrown along the aim.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "weapons/shooter_frame.h"

namespace qv {

class GameObject;
class LineRenderer;

class Bow : public Weapon, public ShooterFrame {
 public:
  static constexpr int kShotEvery = 50;
  static constexpr int kDrawSound = 35;
  static constexpr int kRecovery = 30;
  static constexpr int kDashCooldown = 200;
  static constexpr int kSolidAgain = 140;  // 60 steps after the dash
  static constexpr int kFreeFrom = 190;    // the bow turns freely again while its recovery is at most this
  static constexpr float kGhostAlpha = 0.35f;
  static constexpr float kArrowBoost = 1.23f;
  static constexpr float kArrowAhead = 0.5f;

  Bow() { PowerAbility = "string"; }
  const char* typeName() const override { return "Arc"; }
  void start() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Pool SuperBullet;  // the arrows
  int CooldownUlt = 0;
  Ref<GameObject> AvantBras, AvantBras2, Bras;  // the drawing arm: forearm, upper arm, hand
  Ref<GameObject> BrasCorrection;  // carries the hinge kept nearly straight
  Ref<GameObject> AttachFil1, AttachFil2;
  Ref<LineRenderer> ArcFil;
  Ref<GameObject> PlayerParent;
  Ref<GameObject> Corps;
  float dash = 25;
  Ref<GameManager> gManag;

 private:
  bool drawing() const;
  void draw();
  void dashAlongAim();
  void shoot();
};

}  // namespace qv

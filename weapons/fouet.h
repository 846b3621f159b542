// The whip: a tip on a lash from the hand. The stick sets a target ahead of the hand (40 times its
// deflection) and the tip is pulled toward it by a spring that grows with the cube of the distance, so
// a flick cracks the tip out and a resting stick brings it back. The whip has no power hit.
#pragma once

#include "weapons/yoyo_frame.h"

namespace qv {

class fouet : public Weapon, public YoyoFrame {
 public:
  static constexpr float kReach = 40;  // the target's distance per unit of stick deflection
  static constexpr float kCrackSpeed = 20;  // the knock-back pushes only while the tip is this fast

  fouet() { speed = 3000; }
  const char* typeName() const override { return "fouet"; }
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override { yoyo::touched(*this, collision); }
  WeaponStatus status() const override { return yoyo::status(*this, false, 0); }
  std::vector<std::string> clips() const override { return {}; }

  int nbFilCoin = 0;
  Ref<GameObject> PositionCible;  // the target the tip is pulled toward
};

}  // namespace qv

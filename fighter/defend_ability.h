// The ability shield's size: it grows to `sizeMax` after it is raised, and once fully grown each
// weapon that touches it stops the growth for good and knocks one unit off its size.
#pragma once

#include "engine/component.h"

namespace qv {

class DefendAbility : public Behaviour {
 public:
  const char* typeName() const override { return "DefendAbility"; }
  void start() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;

  float sizeBase = 1;
  float sizeMax = 6;
  float size = 0;
  float growFactor = 0.35f;
  float baseSize = 0;
  bool attackedShield = false;
  bool reachMaxSize = false;

 private:
  void applySize();
};

}  // namespace qv

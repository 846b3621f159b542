// The lance as a fighter carries it: a long shaft held near its butt, a steel head, and a pennant by
// the head that shows the power hit is ready.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct LanceTuning {
  float mass = 0.8f;
  float speed = 3000;           // handling force factor
  float newAnchorSpeed = 0.08f;  // forward in about 10 steps, back in about 14
  HitTuning hits{0.03f, 5, 15, 13, 17};
};

// "Lance1" (Blue) or "Lance2" (Red), inactive, a direct child of the fighter root.
std::vector<GameObject*> buildLance(const WeaponBuild& build);

}  // namespace qv

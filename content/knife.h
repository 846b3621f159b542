// The knife as a fighter carries it: a short blade in the hand that shows the ready colour, its push
// ring, the slice it throws ("Slice Teleportation", which carries the fighter after it) and the trace a
// slash leaves, kept in the side's pool.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct KnifeTuning {
  float mass = 0.3f;
  HitTuning hits{0.018f, 5, 15, 13, 17};
  // The slice takes an impulse of 50 along the flick: at this mass it flies at about 14 units a
  // second, so the fighter lands about 3.5 units on, 8 steps after the throw.
  float sliceMass = 3.5f;
  HitTuning sliceHits{0.018f, 5, 15, 13, 17};
};

// "Knife1" (Blue) or "Knife2" (Red), inactive; "Slice Teleportation" beside it under the fighter root
// and "KnifeTrace" in links.pools.
std::vector<GameObject*> buildKnife(const WeaponBuild& build);

}  // namespace qv

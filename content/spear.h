// The spear as a fighter carries it: the spear in the weapon hand, a small buckler in the other hand,
// and the spear it throws, waiting in the side's pool.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

// The spear's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct SpearTuning {
  float maniment = 3000;
  float ReculLance = 1500;
  float thrownMass = 0.6f;
  HitTuning spear{0.025f, 5, 15, 13, 17};
  HitTuning buckler{0.01f, 5, 15, 13, 17};
  HitTuning thrown{0.045f, 5, 15, 13, 17};
};

// "Spear11" (the buckler) and "Spear1" on Blue, "Spear22" and "Spear2" on Red.
std::vector<GameObject*> buildSpear(const WeaponBuild& build);

}  // namespace qv

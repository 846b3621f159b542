// The portal gun as a fighter carries it: a stubby gun hinged at its grip to the weapon hand, its
// muzzle glowing in the side's colours, and its two portals waiting in the side's pool.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

// The numbers of the portal gun, for a step of 0.02 s and fighters of about 17 mass units.
struct PortalGunTuning {
  float mass = 0.5f;
  float drag = 0.5f;
  // The handling force pulls the gun round its grip like a pendulum; this much spin drag lets it settle
  // on the aim within about half a second instead of swinging past it.
  float spinDrag = 15;
  float maniment = 30;  // a plain force; about the sword arm's pull on this light gun
  float speed = 10;
  float launch = 6;     // the portal's impulse: 20 units a second at first, stopped by its drag in about 5 units
  float portalMass = 0.3f;
  float portalDrag = 4;
  int portalLife = 600;
  HitTuning hits{0.011f, 5, 15, 13, 17};
};

// "PortalGun1" (Blue) or "PortalGun2" (Red) with its portals under "PortalBleu" / "PortalRouge" in
// the side's pool.
std::vector<GameObject*> buildPortalGun(const WeaponBuild& build);

}  // namespace qv

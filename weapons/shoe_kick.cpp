/*
 * Passes the shoe's body, damage and kick speed to gateKick() each step.
 */
#include "weapons/shoe_kick.h"

#include "engine/object.h"
#include "fighter/hit_resolution.h"
#include "weapons/kick_gate.h"

namespace qv {

void ShoeKick::fixedUpdate() { gateKick(hits.get(), object().body(), damage, kickSpeed); }

}  // namespace qv

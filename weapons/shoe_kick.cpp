#include "weapons/shoe_kick.h"

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/hit_resolution.h"

namespace qv {

void ShoeKick::fixedUpdate() {
  Rigidbody2D* body = object().body();
  if (!hits || !body) return;
  hits->DAMAGE = body->velocity().sqrLength() >= kickSpeed * kickSpeed ? damage : 0;
}

}  // namespace qv

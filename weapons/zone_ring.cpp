/*
 * Copies the collider's diameter to the sprite on each update: radius 1.5 gives 3 by 3.
 */
#include "weapons/zone_ring.h"

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

void ZoneRing::update() {
  auto* area = object().get<CircleCollider2D>();
  auto* ring = object().get<SpriteRenderer>();
  if (!area || !ring) return;
  float width = 2 * area->radius();
  ring->size = {width, width};
}

}  // namespace qv

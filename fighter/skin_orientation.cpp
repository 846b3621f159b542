/*
 * A repeating timer compares the arm's horizontal direction with the side's own and flips the
 * sprite to match.
 */
#include "fighter/skin_orientation.h"

#include "engine/object.h"
#include "engine/scene/sprite.h"
#include "fighter/player_direction.h"

namespace qv {

// Binds the name that start passes to invokeRepeating.
SkinOrientation::SkinOrientation() { bind("inclineTime", [this] { inclineTime(); }); }

void SkinOrientation::start() {
  skin = object().get<SpriteRenderer>();
  invokeRepeating("inclineTime", 0.7, 0.4);
}

void SkinOrientation::inclineTime() {
  // A zero direction is ignored, so a resting arm leaves the sprite facing as it last did.
  if (dir && dir->direction.length() != 0) direction = dir->direction;
  float p = direction.x * orientation;
  if (!skin) return;
  if (p > 0.1f) skin->flipX = false;
  if (p < 0.1f) skin->flipX = true;
}

}  // namespace qv

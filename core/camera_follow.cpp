/*
 * Each fixed step moves the camera by a share of its remaining gap: at a 0.02 s step, 3 x 0.02 =
 * 6%.
 */
#include "core/camera_follow.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace qv {

void CameraFollow::fixedUpdate() {
  if (!Joueur) return;
  Vec3 target = Joueur->position();
  Vec3 at = object().position();
  xpos = (delay + target.x - at.x) * kGain;
  ypos = (target.y - at.y) * kGain;
  float dt = engine().fixedDeltaTime();
  object().translate({xpos * dt, 0, 0});
  object().translate({0, ypos * dt, 0});
}

}  // namespace qv

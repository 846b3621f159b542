/*
 * Shots are pooled scene objects, and being active is what marks one as taken, so switching a shot
 * off is enough to return it to its pool.
 */
#include "weapons/projectile.h"

#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

GameObject* firstFree(const Pool& pool) {
  for (const Ref<GameObject>& shot : pool)
    if (GameObject* o = shot.get(); o && !o->activeInHierarchy()) return o;
  return nullptr;
}

int inFlight(const Pool& pool) {
  int n = 0;
  for (const Ref<GameObject>& shot : pool)
    if (GameObject* o = shot.get(); o && o->activeInHierarchy()) ++n;
  return n;
}

void launch(GameObject& shot, const GameObject& weapon, Vec2 impulse, float turn, float ahead, bool restart) {
  float rotation = weapon.rotation() + turn;
  // The offset turns with the shot: with `turn` at 180, a positive `ahead` lands behind the
  // weapon.
  Vec2 at = weapon.position().xy() + qv::rotate({0, ahead}, rotation);
  if (restart) shot.setActive(false);
  shot.setPositionAndRotation({at, shot.position().z}, rotation);
  shot.setActive(true);
  // Relative to the rotation set above, so {0, 6} pushes along the shot's own y axis.
  if (Rigidbody2D* body = shot.body()) body->addRelativeImpulse(impulse);
}

void showImpact(GameObject* effect, Vec2 at) {
  if (!effect || effect->activeInHierarchy()) return;
  effect->setPosition({at, effect->position().z});
  effect->setActive(true);
}

}  // namespace qv

/*
 * Grows a fighter once: the trigger records the touched part, and Bigger scales whatever has a
 * body under that part's parent.
 */
#include "fighter/colide_reset_jump.h"

#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

void ColideResetJump::onTriggerEnter(Collider2D& other) {
  GameObject& o = other.object();
  if ((o.layer() != 9 && o.layer() != 11) || !mutation) return;
  // Cleared before growing, so a second part touching the pickup cannot scale the fighter again.
  mutation = false;
  Stickman = &o;
  Bigger();
}

void ColideResetJump::Bigger() {
  object().setActive(false);
  GameObject* fighter = Stickman ? Stickman->parent() : nullptr;
  if (!fighter) return;
  fighter->visit([](GameObject& part) {
    if (!part.get<Rigidbody2D>()) return;
    Vec3 s = part.localScale();
    part.setLocalScale({s.x * kGrowth, s.y * kGrowth, s.z});
  });
}

}  // namespace qv

/*
 * Resets a reused enemy when it is enabled, then watches for its fall and switches it off after a
 * delay. The switch-off is what lets a later enable start the cycle again.
 */
#include "modes/pooled_enemy.h"

#include "core/life_bar.h"
#include "core/health_bar_enemies.h"
#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

void PooledEnemy::onEnable() {
  fallenFor = 0;
  // The kill zone switched the joints and colliders off; a reused copy needs them all.
  object().visit(
      [](GameObject& o) {
        for (auto& c : o.components()) {
          if (auto* joint = dynamic_cast<HingeJoint2D*>(c.get())) joint->setEnabled(true);
          if (auto* collider = dynamic_cast<Collider2D*>(c.get())) collider->setEnabled(true);
          if (auto* body = dynamic_cast<Rigidbody2D*>(c.get())) {
            body->setVelocity({});
            body->setAngularVelocity(0);
          }
        }
      },
      false);
  if (auto* link = object().get<HealthBarEnemies>()) {
    // Left set, this flag would make fixedUpdate count again and switch the revived copy off after
    // 50 steps.
    link->fellOut = false;
    if (LifeBar* life = lifeBarOf(&object())) life->Hp = 1;
  }
}

void PooledEnemy::fixedUpdate() {
  auto* link = object().get<HealthBarEnemies>();
  if (!link || !link->fellOut) return;
  if (++fallenFor >= kFallenSteps) object().setActive(false);
}

}  // namespace qv

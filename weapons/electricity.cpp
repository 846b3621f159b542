#include "weapons/electricity.h"

#include "core/game_manager.h"
#include "core/life_bar.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "fighter/fighter_lookup.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "weapons/electric_effects.h"
#include "weapons/fighter_transfer.h"
#include "weapons/telepoter_manager.h"

namespace qv {

void electricity::onTriggerEnter(Collider2D& other) {
  GameObject& entering = other.object();
  ParentStick = transfer::ownerOf(entering);
  GameObject& owner = *ParentStick;
  if (!hasTelepoter(entering)) transfer::setColliders(owner, false);
  for (Rigidbody2D* body : electric::stiffenable(owner)) {
    if (auto* foot = body->object().get<Pied>()) foot->haut = false;
    body->setConstraints(freeze::kRotation);
    if (source) source->playOneShot(PowerAbility1, 1);
  }
  knockOut(owner);
}

void electricity::knockOut(GameObject& owner) {
  // With its colliders off the fighter would fall forever, out of every rule of the fight: its life is
  // emptied instead, so the fight ends it as any knockout (the player's loss, an enemy down).
  GameObject* fighter = fighterRoot(owner);
  // Its hand steers no more: held up by its controller it would stay in the world while the rest of
  // it falls away, and the fall would never be judged.
  if (PlayerDirection* controller = fighter ? fighter->getInChildren<PlayerDirection>(true) : nullptr)
    controller->setEnabled(false);
  LifeBar* life = fighter ? lifeBarOf(fighter) : nullptr;
  if (!life || life->Hp <= 0) return;
  life->Hp = 0;
  if (fighter->compareTag("Enemies")) rulesOf(GameManager::instance.get()).enemyKnockedOut(engine());
}

}  // namespace qv

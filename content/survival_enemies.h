// The terrain survival's enemies, as pool templates for its spawners: black stick figures that walk
// at the player and fall at one hard blow, and spiky flyers that die on the first touch.
#pragma once

#include "engine/engine.h"

namespace qv {

class LifeBar;

// A ragdoll enemy: the pooled root is the enemy itself. Knockdowns score on `playerLife`; touching
// "Perso" takes from `playerLife`, touching "Perso 2" from `secondLife`.
Template survivalEnemyTemplate(LifeBar* playerLife, LifeBar* secondLife);

// A flyer: one round body with no gravity that chases the player's torso.
Template flyerTemplate(LifeBar* playerLife);

}  // namespace qv

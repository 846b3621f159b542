// Which of the game's physics layers collide with which.
#pragma once

#include "core/layers.h"

namespace qv {

class PhysicsWorld;

// Which layers collide: a fighter's parts never touch each other or its own weapon, weapons do not
// snag on the floor, ghosts stand on the ground only.
void applyCollisionMatrix(PhysicsWorld& world);

}  // namespace qv

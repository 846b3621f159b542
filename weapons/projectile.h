// What the shooting weapons share about their pooled projectiles: taking the first one that is not
// in flight, launching it from the weapon, counting the ones in flight, and leaving an impact effect
// where one ends.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class GameObject;

using Pool = std::vector<Ref<GameObject>>;

// The first object of `pool` that is not active in the scene, or null when all are in flight.
GameObject* firstFree(const Pool& pool);

// How many objects of `pool` are active in the scene.
int inFlight(const Pool& pool);

// Places `shot` at the weapon's position and rotation turned by `turn` degrees, moved `ahead` along
// its own y axis, switches it on and gives its body `impulse` in its own frame. `restart` switches a
// shot that is still flying off first, so that it starts afresh (its enable-time resets run).
void launch(GameObject& shot, const GameObject& weapon, Vec2 impulse, float turn = 0, float ahead = 0,
            bool restart = false);

// Shows `effect` at `at` unless it is still playing.
void showImpact(GameObject* effect, Vec2 at);

}  // namespace qv

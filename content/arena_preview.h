// The menu's small picture of an arena, drawn from the arena's own ground and props.
#pragma once

#include "engine/engine.h"
#include "engine/math.h"

namespace qv {

// A picture `size` local units wide and high, centred on its object, under `parent`: the sky, then
// every solid part of arena `map` seen round the start places. The random map (21) draws a "?".
GameObject& buildArenaPreview(Engine& engine, GameObject* parent, int map, Vec2 size);

}  // namespace qv

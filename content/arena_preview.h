// A small picture of an arena for the map chooser.
#pragma once

#include "engine/math.h"

namespace qv {

class Engine;
class GameObject;

GameObject& buildArenaPreview(Engine& engine, GameObject* parent, int map, Vec2 size);

}  // namespace qv

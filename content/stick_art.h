// A still stick figure drawn from shapes, for the title screens.
#pragma once

#include "engine/math.h"

namespace qv {

class Engine;
class GameObject;

// Feet at `feet`, about 4 * `scale` tall, facing +x (or -x when `mirrored`), the weapon arm raised.
GameObject& drawStickFigure(Engine& engine, GameObject* parent, const char* name, Vec2 feet, float scale, Color color,
                            bool mirrored);

}  // namespace qv

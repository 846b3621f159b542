// Small builders for canvas interfaces: placed elements, labels, buttons and rounded panels.
#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/scene/shape.h"

namespace qv {

class Engine;
class GameObject;
class RectTransform;

// An element at `at` from `anchor` of its parent, `pivot` of its own rect there.
GameObject& uiObject(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size);
// Fills its parent's rect, with an optional margin.
RectTransform& stretch(GameObject& o, float margin = 0);
Shape rounded(float radius);
// Bold white text centred in its box.
GameObject& uiLabel(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 at, Vec2 size,
                    const std::string& text, float fontSize);
// A rounded, outlined button with a caption, centred at `at` in its parent.
GameObject& uiButton(Engine& engine, const char* name, GameObject& parent, Vec2 at, Vec2 size, const char* caption,
                     Color color, std::function<void()> action, float fontSize = 44);

// A box that pops in from a tenth of its size, overshooting a little, each time it shows (through the
// scale tween helper); it waits at a tenth of its size while hidden.
inline constexpr float kPopInSeconds = 0.25f;
void popsIn(GameObject& box, float seconds = kPopInSeconds);

// An end panel's ad card: a child of the panel carrying its interstitial, off until the panel's script
// switches it on, so that the end of the fight is seen first.
GameObject& adCard(Engine& engine, GameObject& panel);

}  // namespace qv

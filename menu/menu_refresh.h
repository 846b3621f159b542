// The selection screen shows the match choices: handedness badge, map preview, the life-bar and
// same-weapon switches, the outline previews, the two stick figures in their colours, and each side's
// weapon and accessory. The redraw runs from the game manager's fields when the screen is dirty.
#pragma once

#include <string>
#include <string_view>

#include "core/game_mode.h"
#include "engine/math.h"

namespace qv {

class Engine;
class GameManager;
class GameObject;

// The selection-screen redraw of the game manager (its forfixedUpdate).
void forfixedUpdate(GameManager& gm);

// Shows or hides every object of that name, active or not, with its sprite.
void showNamed(Engine& engine, std::string_view name, bool shown);
// Shows or hides every drawable of a tree.
void setDrawnTree(GameObject& root, bool shown);
// A weapon's caption on the selection screen, "RANDOM" for 0.
std::string weaponCaption(int weapon);
// Colours every sprite of a figure made of several parts.
void paintFigure(GameObject& figure, Color color);

}  // namespace qv

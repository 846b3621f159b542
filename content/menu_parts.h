// Builders for the menu's world-space pieces: touch targets (a panel with a collider, found by the
// touch dispatch by name or tag), captions and the switch states drawn inside a button.
#pragma once

#include "engine/math.h"

namespace qv {

class Engine;
class GameObject;

// The least height of a menu caption on screen, where its room allows: on a narrow window the menu is
// shown whole and so small that the authored sizes fall under reading.
inline constexpr float kMenuCaptionPixels = 13;

// A rounded, outlined button with a bold caption; its trigger collider is what a tap finds.
GameObject& menuButton(Engine& engine, GameObject* parent, const char* name, const char* tag, Vec2 at, Vec2 size,
                       const char* caption, Color color, float captionHeight = 0.34f);
// A bold world caption, growing to the least menu size on a small screen within `room` (world units
// about its middle; a side of 0 is unbounded).
GameObject& menuCaption(Engine& engine, GameObject* parent, const char* name, Vec2 at, const char* text, float height,
                        Color color = {1, 1, 1, 1}, Vec2 room = {});
// A state line inside a switch button (lower half), shown when the choice holds.
GameObject& menuState(Engine& engine, GameObject& button, const char* name, const char* text, Color color, bool shown);
// An empty panel marked as a menu panel.
GameObject& menuPanel(Engine& engine, const char* name, Vec2 at, bool active);
// The ring that marks the mode chosen last, inside a mode button ("Chosen").
void addChosenRing(Engine& engine, GameObject& button, Vec2 size);
// An arrow button pointing left (step -1) or right.
GameObject& arrowButton(Engine& engine, GameObject* parent, const char* name, Vec2 at, bool right, float size = 0.7f);

}  // namespace qv

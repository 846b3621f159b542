// Colour and visibility of whatever an object draws with (a sprite, a line, a label or a UI image), so
// behaviours that fade or hide things need not know which it is.
#pragma once

#include <string>

#include "engine/math.h"

namespace qv {

class GameObject;
class Tinted;

// The first tinted component on the object, or null.
Tinted* tintOf(const GameObject& object);
// Colours every tinted component on the object.
void setTint(GameObject& object, Color color);
// Alpha only, colour kept, on every tinted component.
void setTintAlpha(GameObject& object, float alpha);
// The colour of the first tinted component; opaque white when there is none.
Color tintColor(const GameObject& object);

// The shown flag of every sprite, line, label and UI graphic on the object.
void setDrawn(GameObject& object, bool shown);
// Whether the first drawable on the object is shown (false when it has none).
bool isDrawn(const GameObject& object);

// The text of a world label or a UI text on the object: written to every one, read from the first.
void setText(GameObject& object, const std::string& text);
std::string textOf(const GameObject& object);

}  // namespace qv

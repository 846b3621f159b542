// Moving through the menu without touching it (keyboard arrows, a pad's stick): a focus ring sits on
// one button at a time; moving goes to the nearest button in that direction, activating acts as a tap
// would. The back action closes what is open, or asks before quitting.
#pragma once

#include "engine/math.h"

namespace qv {

class GameManager;
class GameObject;

// The button in focus, or null when none is shown.
GameObject* menuFocus(GameManager& gm);
// Moves the focus to the nearest shown button whose direction from it lies within 60 degrees of
// `direction` (screen axes, y up). With no focus yet it takes the button nearest the screen's top left.
void moveMenuFocus(GameManager& gm, Vec2 direction);
// Puts the focus on that button (a screen that opens may focus its first choice).
void focusMenuObject(GameManager& gm, GameObject* target);
// Keeps the ring on the button in focus as it moves (or off when it has gone).
void refreshMenuFocus(GameManager& gm);
// Taps the button in focus.
void activateMenuFocus(GameManager& gm);
// Back: the quit guard closes or quits, the item canvas closes, a selection screen goes home, the
// title asks before quitting.
void menuBack(GameManager& gm);

}  // namespace qv

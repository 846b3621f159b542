// The menu's buttons are scene objects with colliders: a touch that begins over one acts by the
// object's name or tag. Every name and tag the menu scene uses is a row of the table in the source.
#pragma once

#include <string>

#include "core/game_mode.h"
#include "engine/math.h"

namespace qv {

class GameManager;

// The computer levels' titles; outside 1..9 "AI   Lvl" and the number.
std::string aiLevelTitle(int level);

// Both transitions at rest.
bool transitionsIdle(const GameManager& gm);

// Acts on the menu object under a touch that began at `pos` (screen pixels).
void checkTouch(GameManager& gm, Vec3 pos);
// Acts on that object as a touch on it would (the keyboard's focus uses it too).
void touchObject(GameManager& gm, class GameObject& touched);

// The shared entry into a mode's selection screen; the caller sets the panels in between.
void enterMode(GameManager& gm, Mode mode, const std::string& caption);
void finishModeEntry(GameManager& gm);

// "Go": the fight launch after the lock test. Returns whether the fight transition started.
bool launchFight(GameManager& gm);

// What the online entry shows when the machine has no network.
inline constexpr const char* kOnlineNeedsNetwork = "Online Mode Required Internet!";
inline constexpr const char* kObjectLocked = "Sorry, Object is Locked!!";

}  // namespace qv

// The menu's buttons are scene objects with colliders: a touch that begins over one acts by the
// object's name or tag. This covers the choices of a duel: the mode, the computer's level, life bars,
// handedness, sound, home and "Go".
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

// The shared entry into a mode's selection screen; the caller sets the panels in between.
void enterMode(GameManager& gm, Mode mode, const std::string& caption);
void finishModeEntry(GameManager& gm);

// "Go": the fight launch after the lock test. Returns whether the fight transition started.
bool launchFight(GameManager& gm);

}  // namespace qv

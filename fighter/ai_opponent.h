// The computer player. It steers its controller toward the other fighter's torso every step and,
// twice a second, takes a decision that bends that direction, pauses, holds the stick up or down long
// enough for a power jump or a shield, or zeroes the direction for one step so that its weapon lets
// go of its power hit. The level-based opponent (duels) weighs its decisions by the level 1 to 9;
// the simple one (spawned enemies) only wanders, chases and lets go at random.
#pragma once

#include "engine/math.h"

namespace qv {

class GameObject;

class GameManager;
class PlayerDirection;
class Random;

// Decision weights of a level, after the low-level rules (no shield below 7, no power hit below 4).
struct AiWeights {
  int seek = 0, random = 0, shield = 0, jump = 0, nothing = 0;
  int ability = 0;  // power-hit threshold, percent
  int total() const { return seek + random + shield + jump + nothing; }
};
AiWeights weightsForLevel(int level);

enum class AiChoice { Seek, RandomAim, StickDown, StickUp, Nothing };

// Sets the weights from the level and starts the decisions ("lul": after 0.5 s, then every 0.5 s).
void setUpComputerPlayer(PlayerDirection& controller, int level);
// One decision of the level-based opponent.
AiChoice decideByLevel(PlayerDirection& controller, Random& random);
// One decision of the simple opponent.
void decideSimply(PlayerDirection& controller, Random& random);
// The computer's direction before the deviation, each step (after the countdowns were decreased).
Vec2 computerRawDirection(const PlayerDirection& controller);

// The harness option that lets the computer play Blue too, at its own level; 0 or less: off.
void setBlueAiLevel(int level);
// A place the computer playing Blue runs for (a campaign course's end line), fighting only the enemies
// that come near on its way; null: none, it seeks the Red side as in a duel. Reset with the scene.
void setComputerGoal(GameObject* goal);
// On that run, before each step: near a fence (a LowZone) no deviation (no jump, no shield) and no power hit.
void keepLowUnderFences(PlayerDirection& controller);
int blueAiLevel();
// The level a computer controller plays at: Blue's from the harness option, otherwise the menu's.
int computerLevel(const PlayerDirection& controller, const GameManager* gm);

}  // namespace qv

// The campaign's numbered levels: which one is played, which ones are open (stored as "LevelUnlock"
// and the number), and the figures that grow with the number (course length, enemies, spawn pace).
#pragma once

#include <string>

namespace qv {

class Engine;

namespace campaign {

inline constexpr int kLevels = 31;

// The level being played or about to be, 1-based (the level selector's number).
extern int selectedLevel;
// `selectedLevel` kept in 1..kLevels.
int levelPlayed();

std::string unlockKey(int level);
// Level 1 is always open.
bool levelUnlocked(Engine& engine, int level);
void unlockLevel(Engine& engine, int level);
// The highest open level, 1 at least.
int highestUnlocked(Engine& engine);

// The course of level n runs from the start to its end line at x = courseLength(n).
float courseLength(int level);
// The spawn bound of level n: the level spawns that many enemies plus one.
int spawnBound(int level);
// Seconds between two spawns: 6 on the first level down to 3 on the last.
float spawnDelay(int level);

// The level played after winning `level`; unlocks the one after it when it was still locked. Past the
// last level, or winning the last but one for the first time, the campaign starts again from level 1.
int advanceAfterWin(Engine& engine, int level);

}  // namespace campaign

}  // namespace qv

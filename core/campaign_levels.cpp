/*
 * Keeps the selected level, stores which levels are open in the engine's settings, and computes
 * each level's figures from its number. After a win, advanceAfterWin opens the next level if
 * needed and returns the one to play.
 */
#include "core/campaign_levels.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/settings.h"

namespace qv::campaign {

int selectedLevel = 1;

namespace {
const bool kResetRegistered = (Engine::registerStaticReset([] { selectedLevel = 1; }), true);
}  // namespace

int levelPlayed() {
  (void)kResetRegistered;
  return std::clamp(selectedLevel, 1, kLevels);
}

std::string unlockKey(int level) { return "LevelUnlock" + std::to_string(level); }

bool levelUnlocked(Engine& engine, int level) {
  if (level == 1) return true;
  return engine.settings().getInt(unlockKey(level), 0) == 1;
}

void unlockLevel(Engine& engine, int level) { engine.settings().setInt(unlockKey(level), 1); }

int highestUnlocked(Engine& engine) {
  int highest = 1;
  // Does not stop at a locked level: with 1, 2 and 5 open the result is 5.
  for (int n = 2; n <= kLevels; ++n)
    if (levelUnlocked(engine, n)) highest = n;
  return highest;
}

float courseLength(int level) { return 140.0f + 8.0f * static_cast<float>(level - 1); }
// Integer division, so levels 2 and 3 both give 2.
int spawnBound(int level) { return 1 + level / 2; }
float spawnDelay(int level) { return 6.0f - 3.0f * static_cast<float>(level - 1) / static_cast<float>(kLevels - 1); }

int advanceAfterWin(Engine& engine, int level) {
  if (!levelUnlocked(engine, level + 1)) {
    // Nothing follows level 31, so no key is written for a level 32.
    if (level == kLevels) return 1;
    ++level;
    unlockLevel(engine, level);
    return level == kLevels ? 1 : level;
  }
  return level == kLevels ? level : level + 1;
}

}  // namespace qv::campaign

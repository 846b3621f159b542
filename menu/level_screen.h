// The campaign's level canvas: 31 level buttons, locked until the level before is won.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "core/campaign_levels.h"
#include "engine/math.h"

namespace qv {

class GameManager;
class GameObject;

inline constexpr int kCampaignLevels = campaign::kLevels;

// The level the campaign starts on, 1..31.
class LevelSelector : public Behaviour {
 public:
  // The campaign's level number (core/campaign_levels.h).
  static int& LevelselNum;
  const char* typeName() const override { return "LevelSelector"; }
  void onEnable() override;
};

// Whether a level is playable: stored 1 under "LevelUnlock" and its number; level 1 always is.
bool levelUnlocked(class Engine& engine, int level);

// Chooses the level and starts the campaign's fight.
void levelChange(GameManager& gm, int level);

// One level button: child 0 the frame, child 1 the lock, child 2 the caption.
class LevelLockSystem : public Behaviour {
 public:
  const char* typeName() const override { return "LevelLockSystem"; }
  void onEnable() override;
  bool locked() const;

  int Levelnumber = 1;
  // Frame colours: locked, open.
  std::vector<Color> unlockImg{{0.45f, 0.45f, 0.5f, 1}, {0.2f, 0.65f, 0.3f, 1}};
};

// The level canvas's backdrop: the sprite of "levelbackground".
class LevelBackground : public Behaviour {
 public:
  const char* typeName() const override { return "LevelBackground"; }
  void onEnable() override;
  Ref<GameObject> bgsprite;
};

}  // namespace qv

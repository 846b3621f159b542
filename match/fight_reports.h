// The analytics events of a fight of the campaign modes: its start (the first campaign map ever, then
// the level or the kill-count survival), and its end, won or lost. Duels and the terrain survival
// report nothing.
#pragma once

#include "engine/component.h"

namespace qv {

class GameManager;

void reportFightStart(GameManager& gm, int level);
void reportFightEnd(const GameManager& gm, bool won, int level);

// The campaign level being played; the scene says where to read it.
using LevelNumber = int (*)();

// On the fight's set-up object.
class FightStartReport : public Behaviour {
 public:
  const char* typeName() const override { return "FightStartReport"; }
  void start() override;
  LevelNumber level = nullptr;
};

// On an end panel: the report goes out when the panel comes up.
class FightEndReport : public Behaviour {
 public:
  const char* typeName() const override { return "FightEndReport"; }
  void onEnable() override;
  bool won = false;
  LevelNumber level = nullptr;
};

}  // namespace qv

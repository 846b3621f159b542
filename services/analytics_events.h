// The events the game reports, each with its name and parameter in one place.
#pragma once

#include <string>

#include "engine/component.h"

namespace qv {

class GameManager;

// "First_Time_Event" the first time ever the player reaches a place: `storedKey` keeps that it was
// reported, `where` names the place ("Splash_Scene", "Main_Menu_Scene", "MapSelection_Scene",
// "GamePlay_Scene", "Character_Item_Scene").
void reportFirstTime(class Engine& engine, const char* storedKey, const char* where);

// The campaign's level events, one player or co-operative; the level number goes as decimal text.
void reportLevelStart(int level, bool coop);
void reportLevelWin(int level, bool coop);
void reportLevelFailed(int level, bool coop);
// The kill-count survival: its start, and its end with the kills.
void reportSurvivalStart();
void reportSurvivalFailed(int kills);

// A fight of a campaign mode starts: the first campaign map, then the level start or the survival.
void reportFightStart(GameManager& gm);
// A fight of a campaign mode ends: won or lost. Duels and the terrain survival report nothing.
void reportFightEnd(const GameManager& gm, bool won);

// On the fight's set-up object: reports the fight's start.
class FightStartReport : public Behaviour {
 public:
  const char* typeName() const override { return "FightStartReport"; }
  void start() override;
};

// On an end panel: reports the fight's end when the panel comes up.
class FightEndReport : public Behaviour {
 public:
  const char* typeName() const override { return "FightEndReport"; }
  void onEnable() override;
  bool won = false;
};

}  // namespace qv

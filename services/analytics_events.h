// The events the game reports, each with its name and parameter in one place.
#pragma once

namespace qv {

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

}  // namespace qv

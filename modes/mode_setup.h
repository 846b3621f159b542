// The steps of the fight set-up that belong to one mode: who plays on which side, the survival
// terrain, the map of the kill-count survival. The fight set-up calls them in its order.
#pragma once

namespace qv {

class Engine;
class GameBeginManager;
class GameManager;

// Before the map is chosen: the unused stick goes, and a survival mode sets its sides.
void setUpModeSides(GameBeginManager& setup, const GameManager& gm);

// The Red fighter joins the Blue side: its parts take the Blue layers and its force fields aim at the
// enemies instead of the Blue fighter.
void moveRedToBlueSide(Engine& engine);

// The survival terrain in place of an arena: the walls go and the terrain's generator comes.
void setUpSurvivalTerrain(GameBeginManager& setup);

// Places the mode's own map instead of a duel arena; returns false when the mode plays on an arena.
bool placeModeMap(GameBeginManager& setup, const GameManager& gm);

}  // namespace qv

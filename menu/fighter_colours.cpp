/*
 * Sets a side's colour from a table index, writing the index, the manager's colour and the static
 * copy together, or nothing when the index is outside 0 to 14.
 */
#include "menu/fighter_colours.h"

#include "core/game_manager.h"

namespace qv {

namespace {
bool inTable(int index) { return index >= 0 && index < kFighterColourCount; }
}  // namespace

void setBlueColour(GameManager& gm, int index) {
  if (!inTable(index)) return;
  gm.player1Skin = index;
  gm.skinColor = kFighterColours[static_cast<size_t>(index)];
  GameManager::colrofPlayer = gm.skinColor;
}

void setRedColour(GameManager& gm, int index) {
  if (!inTable(index)) return;
  gm.player2Skin = index;
  gm.skinColor2 = kFighterColours[static_cast<size_t>(index)];
  GameManager::colrofEnemy = gm.skinColor2;
}

}  // namespace qv

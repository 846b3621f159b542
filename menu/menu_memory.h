// The player's menu choices kept across runs in the stored settings, under keys of our own ("menu."
// and the choice). Read once per run when the menu starts; written whenever a choice changes.
#pragma once

namespace qv {

class GameManager;

// Reads every remembered choice into the game manager. A value that is missing or out of range keeps
// the default; one log line names those.
void loadMenuChoices(GameManager& gm);
// Writes the choices that differ from what is stored.
void saveMenuChoices(GameManager& gm);

}  // namespace qv

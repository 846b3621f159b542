// The menu's choices for a duel, on the "MapSelection" panel that a mode entry opens: the computer's
// level with its title, the life-bar switch and the left-handed switch; and the sound button.
#pragma once

namespace qv {

class Engine;

void addDuelChoices(Engine& engine);

}  // namespace qv

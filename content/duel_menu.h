// The selection screen a mode entry opens: "MapSelection" in the middle (the map chooser with its
// previews, the life-bar, same-weapon and handedness switches, the computer's level, "CUSTOMISE"
// and "Go", or the online card), the Blue side's panel "Player Gauche" on the left and the Red side's
// "Player Droite" on the right (colour, accessory and weapon arrows, outline and lock), and the
// "+ P2" button that brings the Red side in.
#pragma once

namespace qv {

class Engine;

void addDuelChoices(Engine& engine);

}  // namespace qv

// Wires the fight scene: everything a fight needs on top of the fighters and the arena: both loadouts, the
// body parts' reactions to hits, the life bars linked to the fighters, the hit sparks, the kill zone,
// the fight camera and the end of the fight. Call it from the fight scene's builder, after the
// fighters, the camera, "HUD" with the joystick canvas and "GameSetup" exist.
#pragma once

namespace qv {

class Engine;

void wireFightScene(Engine& engine);

}  // namespace qv

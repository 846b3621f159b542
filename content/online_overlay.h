// The fight scene's pieces of the simulated online duel: the matchmaking overlay with its intro cards,
// and the identity panel by the Red life bar.
#pragma once

namespace qv {

class Engine;

// Call after the fight's interface ("HUD", "StartCanvas") and its set-up exist.
void buildOnlineOverlay(Engine& engine);

}  // namespace qv

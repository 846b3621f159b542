// The fight's "GO!" hint badge over the sticks.
#pragma once

namespace qv {

class Engine;

// Call after the fight's interface ("StartCanvas") exists.
void buildGoHint(Engine& engine);

}  // namespace qv

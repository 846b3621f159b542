// The menu in the run trace, as "menu": the open panels and canvases, the choices, the lock icons
// shown and the toast.
#pragma once

#include <nlohmann/json.hpp>

namespace qv {

class Engine;

// Null when the run has no game manager yet.
nlohmann::ordered_json menuProbe(Engine& engine);
void addMenuProbe();

}  // namespace qv

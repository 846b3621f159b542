#include "content/game_tables.h"

#include "modes/all_modes.h"

namespace qv {

void registerGameTables() { registerModes(); }

}  // namespace qv

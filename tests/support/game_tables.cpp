// Every test runs with the game's tables registered, as the program does at start.
#include "content/game_tables.h"

namespace {
const bool kRegistered = (qv::registerGameTables(), true);
}  // namespace

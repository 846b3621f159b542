// The tables the game's lower layers read but the upper ones fill: every mode's rules, the arena table
// and which weapons are built, registered once at start, before any scene is built. The program, the
// benchmarks and the tests call it first.
#pragma once

namespace qv {

void registerGameTables();

}  // namespace qv

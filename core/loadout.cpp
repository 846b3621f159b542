/*
 * Holds the registered built-weapon query, which answers false until one is set, and turns random
 * ranges into weapon indices.
 */
#include "core/loadout.h"

#include "engine/random.h"

namespace qv {

namespace {
bool (*builtQuery)(int) = nullptr;
}  // namespace

void registerWeaponTable(bool (*isBuilt)(int number)) { builtQuery = isBuilt; }

bool weaponBuilt(int number) { return builtQuery && builtQuery(number); }

int drawWeaponIndex(Random& random, int end) { return random.range(0, end); }

}  // namespace qv

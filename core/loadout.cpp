#include "core/loadout.h"

#include "engine/random.h"

namespace qv {

namespace {
bool (*builtQuery)(int) = nullptr;
}  // namespace

void registerWeaponTable(bool (*isBuilt)(int number)) { builtQuery = isBuilt; }

bool weaponBuilt(int number) { return builtQuery && builtQuery(number); }

int drawWeaponIndex(Random& random, int end) {
  int built[kWeaponCount];
  int count = 0;
  for (int index = 0; index < end && index < kWeaponCount; ++index)
    if (weaponBuilt(index + 1)) built[count++] = index;
  if (count == 0) return random.range(0, end);
  return built[random.range(0, count)];
}

}  // namespace qv

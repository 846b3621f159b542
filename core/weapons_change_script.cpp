/*
 * Equips one fighter from a weapon index: switches on the objects its table entry names, then
 * destroys the loose parts of the other weapons. Enabling an object named "PersoDouble" does this
 * with a random draw; under other names the fighter waits for a changeWeapons call.
 */
#include "core/weapons_change_script.h"

#include "core/loadout.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"

namespace qv {

void WeaponsChangeScript::onEnable() {
  if (object().name() == "PersoDouble") changeWeapons(drawWeaponIndex(gameRandom()));
}

void WeaponsChangeScript::changeWeapons(int index) {
  int number = index + 1;
  if (const WeaponEntry* entry = weaponEntry(number)) {
    for (const char* field : entry->red) {
      if (!*field) continue;
      auto found = weaponObjects.find(field);
      if (found != weaponObjects.end() && found->second)
        found->second->setActive(true);
      else
        logWarning(std::string("WeaponsChangeScript: weapon object ") + field + " is missing on " + object().path());
    }
  }
  for (int loose : kLoosePartOrder) {
    // Index 4 is weapon 5, so the parts of weapon 5 are spared.
    if (loose == number) continue;
    auto found = looseParts.find(weaponEntry(loose)->looseRed);
    if (found == looseParts.end()) continue;
    for (Ref<GameObject>& part : found->second)
      if (part) engine().destroy(part.get());
  }
}

}  // namespace qv

// Switches on the weapon and accessory each duel fighter plays with when the fight scene starts, and
// destroys the loose parts (arrows, bombs, portals, ink...) of the weapons not in play.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/loadout.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameManager;
class GameObject;

class WeaponManager : public Behaviour {
 public:
  const char* typeName() const override { return "WeaponManager"; }
  void start() override;

  // Scene data: the weapon objects by field name ("Sword1", "Marteau11", ... "electricAxe2") and the
  // loose-part arrays by name ("FlecheBLeu", ... "ThorRouge").
  std::map<std::string, Ref<GameObject>, std::less<>> weaponObjects;
  std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> looseParts;
  bool Player1 = false;

  Ref<GameManager> SkinChoose;
  // Random index of each side (0..30), kNoRandomWeapon when the side chose its weapon.
  int Choose1 = kNoRandomWeapon;
  int Choose2 = kNoRandomWeapon;

 private:
  void activateAccessories(GameManager& gm);
  void activateWeapon(bool red, int chosen, int drawn);
  void destroyLooseParts(bool red, int chosen, int drawn);
};

}  // namespace qv

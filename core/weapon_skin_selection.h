// The intro cards of the simulated online duel: the player's card shows the weapon and accessory the
// player will fight with, the opponent's card draws the opponent's. The draws wait in the statics
// until the fight's WeaponManager reads them.
#pragma once

#include <vector>

#include "core/run_order.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameManager;
class GameObject;

class WeaponSkinSelection : public Behaviour {
 public:
  static int randomWeapon;
  static int randomWeaopnR;
  static int randomSkinR;

  const char* typeName() const override { return "WeaponSkinSelection"; }
  // The draws come before the loadout reads them.
  int executionOrder() const override { return order::kFirst; }
  void start() override;

  Ref<GameManager> SkinChoose;
  // Indexed by accessory number - 1 and by weapon number - 1.
  std::vector<Ref<GameObject>> skins;
  std::vector<Ref<GameObject>> weapons;
  Ref<GameObject> stickMan;

 private:
  void show(std::vector<Ref<GameObject>>& list, int index, const char* what);
};

}  // namespace qv

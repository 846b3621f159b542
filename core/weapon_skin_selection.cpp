/*
 * Fills in one intro card when its object starts. The object's name picks the side: that branch
 * tints the stick figure, settles a weapon index in a static and switches on the matching picture.
 * The indexes count from 0 and outlive start(), so later code can read the same picks that the
 * cards showed. A missing picture is logged and leaves the stored index as it is.
 */
#include "core/weapon_skin_selection.h"

#include <string>

#include "core/game_manager.h"
#include "core/loadout.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"

namespace qv {

int WeaponSkinSelection::randomWeapon = 0;
int WeaponSkinSelection::randomWeaopnR = 0;
int WeaponSkinSelection::randomSkinR = 0;

namespace {
const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 WeaponSkinSelection::randomWeapon = 0;
                                 WeaponSkinSelection::randomWeaopnR = 0;
                                 WeaponSkinSelection::randomSkinR = 0;
                               }),
                               true);
}  // namespace

void WeaponSkinSelection::start() {
  (void)kResetRegistered;
  GameObject* gmObject = engine().find("GameManager");
  SkinChoose = gmObject ? gmObject->get<GameManager>() : nullptr;
  if (!SkinChoose) {
    logWarning("WeaponSkinSelection: no \"GameManager\"; the intro card stays blank");
    return;
  }
  const GameManager& gm = *SkinChoose;
  const std::string& name = object().name();

  if (name == "Player Gauche") {
    if (stickMan) setTint(*stickMan, GameManager::colrofPlayer);
    // Chosen numbers count from 1: weaponBcount 5 gives index 4, the fifth picture. A weaponB of 0
    // asks for a draw.
    randomWeapon = gm.weaponB != 0 ? GameManager::weaponBcount - 1 : drawWeaponIndex(gameRandom(), kOnlineDrawnWeapons);
    if (GameManager::skinBcount > 0) show(skins, GameManager::skinBcount - 1, "accessory");
    show(weapons, randomWeapon, "weapon");
  } else if (name == "PlayerEnemy") {
    if (stickMan) setTint(*stickMan, GameManager::colrofEnemy);
    // With weaponR non-zero there is no draw, and the index already in the static is shown.
    if (gm.weaponR == 0) randomWeaopnR = drawWeaponIndex(gameRandom(), kOnlineDrawnWeapons);
    randomSkinR = gameRandom().range(0, static_cast<int>(skins.size()));
    show(weapons, randomWeaopnR, "weapon");
    show(skins, randomSkinR, "accessory");
  }
}

void WeaponSkinSelection::show(std::vector<Ref<GameObject>>& list, int index, const char* what) {
  // A count of 0 would arrive here as -1, hence the lower bound.
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) {
    logWarning(std::string("WeaponSkinSelection: no ") + what + " picture " + std::to_string(index) + " on " +
               object().path());
    return;
  }
  list[static_cast<size_t>(index)]->setActive(true);
}

}  // namespace qv

/*
 * Arms both fighters when the scene starts, from the choices held by the game manager. Random
 * choices are first settled into drawn indices, then accessories and weapon objects are activated,
 * and finally the loose parts of weapons not in play are destroyed. Each side passes its chosen
 * number and drawn index together, and weaponInPlay matches either one.
 */
#include "core/weapon_manager.h"

#include "core/game_manager.h"
#include "core/loadout.h"
#include "core/loadout_markers.h"
#include "core/weapon_skin_selection.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"

namespace qv {

void WeaponManager::start() {
  GameObject* gmObject = engine().find("GameManager");
  SkinChoose = gmObject ? gmObject->get<GameManager>() : nullptr;
  // Set before the early return, so both indices read as "no weapon" even without a game manager.
  Choose1 = kNoRandomWeapon;
  Choose2 = kNoRandomWeapon;
  if (!SkinChoose) {
    logWarning("WeaponManager: no \"GameManager\" in the scene; both fighters stay unarmed");
    return;
  }
  GameManager& gm = *SkinChoose;
  // The online duel's random weapons come from its intro screen's draws.
  bool onlineDuel = gm.rules().opponentIsOnline();

  if (gm.weaponB == 0) Choose1 = onlineDuel ? WeaponSkinSelection::randomWeapon : drawWeaponIndex(gameRandom());
  if (gm.weaponR == 0) {
    Choose2 = onlineDuel ? WeaponSkinSelection::randomWeaopnR : drawWeaponIndex(gameRandom());
    // Sharing applies only when both sides are random. Red's own draw has already been made by
    // then and is overwritten.
    if (gm.weaponB == 0 && gm.RandomSameWeapon) Choose2 = Choose1;
  }

  activateAccessories(gm);
  activateWeapon(false, gm.weaponB, Choose1);
  activateWeapon(true, gm.weaponR, Choose2);
  destroyLooseParts(false, gm.weaponB, Choose1);
  destroyLooseParts(true, gm.weaponR, Choose2);
}

void WeaponManager::activateAccessories(GameManager& gm) {
  for (SkinBleu* skin : engine().findBehaviours<SkinBleu>(true))
    if (skin->num == gm.AccesorieB) skin->object().setActive(true);
  for (SkinRouge* skin : engine().findBehaviours<SkinRouge>(true)) {
    if (gm.rules().opponentIsOnline()) gm.AccesorieR = WeaponSkinSelection::randomSkinR + 1;
    if (skin->num == gm.AccesorieR) skin->object().setActive(true);
  }
}

void WeaponManager::activateWeapon(bool red, int chosen, int drawn) {
  for (const WeaponEntry& entry : kWeapons) {
    // A random side has chosen 0 and, say, drawn 6, which matches number 7, the bow. A side chosen
    // by number has drawn -1, which would match only number 0, and the table has none.
    if (!weaponInPlay(chosen, drawn, entry.number)) continue;
    for (const char* field : red ? entry.red : entry.blue) {
      if (!*field) continue;
      auto found = weaponObjects.find(field);
      GameObject* weapon = found == weaponObjects.end() ? nullptr : found->second.get();
      if (weapon)
        weapon->setActive(true);
      else
        logWarning(std::string("WeaponManager: weapon object ") + field + " is not in the scene");
    }
  }
}

void WeaponManager::destroyLooseParts(bool red, int chosen, int drawn) {
  for (int number : kLoosePartOrder) {
    if (weaponInPlay(chosen, drawn, number)) continue;
    // Never null, as the numbers in kLoosePartOrder all lie within the table.
    const WeaponEntry& entry = *weaponEntry(number);
    auto found = looseParts.find(red ? entry.looseRed : entry.looseBlue);
    if (found == looseParts.end()) continue;
    for (Ref<GameObject>& part : found->second)
      if (part) engine().destroy(part.get());
  }
}

}  // namespace qv

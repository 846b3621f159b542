/*
 * Turns a weapon number into the inactive objects a fighter carries. buildWeapon finds the
 * number's loadout entry, runs the builder from kWeaponDefs with the fighter, side and links, then
 * matches the returned objects by name to the entry's fields. Builders come back here for the
 * shared groundwork: addWeaponObject for the tag, layer and clearing, configureHits to aim a
 * striking part at the other fighter.
 */
#include "content/weapon_defs.h"

#include <string>

#include "content/weapon_builders.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "fighter/hit_effects.h"
#include "fighter/hit_resolution.h"

namespace qv {

// Lookups index this table by number - 1 and do not compare the number column, so rows must run
// from 1 without gaps: weapon 16 reads index 15.
const std::array<WeaponDef, kAllWeaponCount> kWeaponDefs{{
    {1, buildSword},
    {2, buildHammer},
    {3, buildGrappin},
    {4, buildGun},
    {5, buildBaguette},
    {6, buildYoyo},
    {7, buildBow},
    {8, buildBoot},
    {9, buildGauntlet},
    {10, buildIceCream},
    {11, buildShoe},
    {12, buildKnife},
    {13, buildGuitarre},
    {14, buildKatana},
    {15, buildBomb},
    {16, buildPortalGun},
    {17, buildScythe},
    {18, buildSaw},
    {19, buildAxe},
    {20, buildLance},
    {21, buildSniper},
    {22, buildBouclier},
    {23, buildInfinityGauntlet},
    {24, buildSpear},
    {25, buildLightSabre},
    {26, buildBazooka},
    {27, buildPioche},
    {28, buildShuriken},
    {29, buildIronHand},
    {30, buildPinceau},
    {31, buildElectricAxe},
    // The extras, picked by number only.
    {32, buildFouet},
    {33, buildBoomerang},
    {34, buildEpeDoublePlayer},
}};

bool weaponHasBuilder(int number) {
  // The range test comes first so that 0 or a number past the end is answered false before the
  // table is indexed.
  return number >= 1 && number <= kAllWeaponCount && kWeaponDefs[static_cast<size_t>(number - 1)].build != nullptr;
}

void configureHits(WeaponCollisionManager& hits, FighterSide side, const HitTuning& tuning,
                   const WeaponLinks& links) {
  bool blue = side == FighterSide::Blue;
  // Off, so that weapons meeting each other clash (stun, spark, push); a weapon never touches its own
  // fighter anyway, the layers see to that.
  hits.AttackOnlyEnnemy = false;
  // Exactly one of the two flags is set, so a part belongs to one side.
  hits.BlueObject = blue;
  hits.RedObject = !blue;
  hits.chocpowerWeapon = tuning.pushWeapon;
  hits.chocpowerTete = tuning.pushHead;
  hits.chocpowerMember = tuning.pushLimb;
  hits.chocpowerSmallMember = tuning.pushWeakPoint;
  hits.PlayerBout = links.hand;
  hits.CorpsDeAutreStick = links.otherTorso;
  hits.AutreJoueur = links.otherLife;
  hits.collision = links.hitSpark;
  hits.DAMAGE = tuning.damage;
}

GameObject& addWeaponObject(Engine& engine, GameObject& root, const char* name, FighterSide side) {
  GameObject& weapon = engine.create(name, &root);
  weapon.setTag("arme");
  weapon.setLayer(layer::weapon(side == FighterSide::Red));
  weapon.add<Effacable>();
  return weapon;
}

GameObject& WeaponBuild::addObject(int field) const { return addWeaponObject(engine, root, name(field), side); }

std::vector<GameObject*> buildWeapon(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links,
                                     int number) {
  const WeaponEntry* entry = weaponEntry(number);
  if (!entry) {
    logError("loadout: there is no weapon number " + std::to_string(number));
    return {};
  }
  // Relies on weaponEntry answering null for each number outside the table, since the index is not
  // checked again here.
  WeaponBuilder build = kWeaponDefs[static_cast<size_t>(number - 1)].build;
  std::vector<GameObject*> made = build ? build({engine, root, side, links, *entry}) : std::vector<GameObject*>{};
  // One object per field of the entry, in its order; a missing one gets an empty placeholder.
  std::vector<GameObject*> objects;
  for (const char* field : side == FighterSide::Blue ? entry->blue : entry->red) {
    // An empty name means the entry has no object in that field, so the result may be shorter than
    // the field list.
    if (!*field) continue;
    GameObject* found = nullptr;
    // No early exit: if two made objects share the name, the last one wins.
    for (GameObject* o : made)
      if (o->name() == field) found = o;
    if (!found) {
      // Only a builder that missed a name is an error; a null builder is expected to leave
      // placeholders.
      if (build) logError(std::string("loadout: the builder of ") + entry->weapon + " made no \"" + field + "\"");
      found = &addWeaponObject(engine, root, field, side);
      found->setActive(false);
    }
    objects.push_back(found);
  }
  return objects;
}

}  // namespace qv

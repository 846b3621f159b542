// How each weapon is built: one row per weapon number (the extras included), beside the loadout's own table. A row's
// builder makes the weapon's objects inside a fighter (inactive, tagged "arme", on the side's weapon
// layer) and wires them with WeaponLinks; a number whose weapon is not built yet keeps its place with
// empty objects. Adding a weapon is its behaviour, its builder and its row.
#pragma once

#include <array>
#include <vector>

#include "content/fighter_template.h"
#include "content/weapon_hits.h"
#include "core/loadout.h"

namespace qv {

class Engine;
class GameObject;
class Rigidbody2D;
class WeaponCollisionManager;
class LifeBar;

// What a weapon reaches outside its own objects, resolved once per side by the duel.
struct WeaponLinks {
  Ref<GameObject> hand;              // the fighter's weapon hand, the weapon hinges to it
  Ref<Rigidbody2D> otherTorso;       // the other fighter's upper torso, dragged along on limb hits
  Ref<LifeBar> otherLife;              // the other fighter's bar
  Ref<GameObject> hitSpark;          // the side's spark, shown where the weapon lands
  Ref<GameObject> pools;             // the side's pool of loose parts ("Pools Bleu", "Pools Rouge")
  Ref<LeftJoystick> left;
  Ref<RightJoystick> right;
};

// The hit resolver of a striking part, wired to the other fighter and the side's spark.
void configureHits(WeaponCollisionManager& hits, FighterSide side, const HitTuning& tuning,
                   const WeaponLinks& links);

// Starts a weapon object inside the fighter: tagged "arme", on the side's weapon layer, cleared with the
// fighter's parts. The builder sets it inactive once it is complete.
GameObject& addWeaponObject(Engine& engine, GameObject& root, const char* name, FighterSide side);

// What a builder gets: the fighter it builds in, the side, the links, and the loadout entry whose
// fields name what it makes.
struct WeaponBuild {
  Engine& engine;
  GameObject& root;  // the fighter ("Perso" or "Perso 2"); fighterNames(side) names its parts
  FighterSide side;
  const WeaponLinks& links;
  const WeaponEntry& entry;

  bool blue() const { return side == FighterSide::Blue; }
  const FighterNames& names() const { return fighterNames(side); }
  // The name of the entry's object field `field` (0 or 1) on this side.
  const char* name(int field = 0) const { return (blue() ? entry.blue : entry.red)[static_cast<size_t>(field)]; }
  // The name of the entry's loose-part holder on this side ("PortalBleu", ...).
  const char* looseName() const { return blue() ? entry.looseBlue : entry.looseRed; }
  // A weapon object named as the entry's field `field` (see addWeaponObject).
  GameObject& addObject(int field = 0) const;
};

using WeaponBuilder = std::vector<GameObject*> (*)(const WeaponBuild& build);

struct WeaponDef {
  int number;
  WeaponBuilder build;  // null: not built yet
};

extern const std::array<WeaponDef, kAllWeaponCount> kWeaponDefs;

// Whether weapon `number` has a builder row: the table behind weaponBuilt, registered at start.
bool weaponHasBuilder(int number);

// The objects of weapon `number` on `side`, one per object field of its loadout entry, all inactive:
// made by its builder, or empty placeholders for a weapon not built yet.
std::vector<GameObject*> buildWeapon(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links,
                                     int number);

}  // namespace qv

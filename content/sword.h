// The sword as a fighter carries it: a blade hinged to the weapon hand, its charge meter along the
// blade, the gas jet at the hilt and the hit resolver on the blade.
#pragma once

#include "content/fighter_template.h"

namespace qv {

class GameObject;
class Rigidbody2D;
class barre;

struct SwordLinks {
  Ref<LeftJoystick> left;
  Ref<RightJoystick> right;
  Ref<GameObject> hitSpark;          // the side's spark, shown where the blade lands
  Ref<barre> otherLife;              // the other fighter's bar
  Ref<Rigidbody2D> otherTorso;       // the other fighter's upper torso, dragged along on limb hits
};

// The numbers of the sword, tuned for a step of 0.02 s and fighters of about 18 mass units: with them a
// level-9 computer beats an idle fighter in about 14 s and two computers of one level fight 12 to 14 s.
struct SwordTuning {
  float mass = 0.6f;
  float drag = 0.5f;
  float speed2 = 40;
  float damage = 0.025f;  // about 60 limb hits take a full life
  float pushWeapon = 5, pushHead = 15, pushLimb = 13, pushWeakPoint = 17;
};

// Adds "Sword1" (Blue) or "Sword2" (Red), inactive, as a direct child of the fighter root.
GameObject& addSword(Engine& engine, GameObject& fighterRoot, FighterSide side, const SwordLinks& links,
                     const SwordTuning& tuning = {});

}  // namespace qv

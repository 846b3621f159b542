// The loadout's weapon table: every fighter carries every weapon as an inactive object, and this table
// says which objects make up weapon number n on each side and which loose parts (arrows, bombs,
// portals, ink...) it owns. Weapon numbers are 1..31 for the loadout's weapons, 32..34 for the extras
// (whip, boomerang, two-player sword) and 0 for a random one; a random draw gives an index 0..30 that
// stands for number index + 1, so it never hands out an extra.
#pragma once

#include <array>
#include <string_view>

namespace qv {

class Random;

// The loadout's weapons, the range of every random draw.
inline constexpr int kWeaponCount = 31;
// The extras after them: picked by number only (quick start, menu), never drawn.
inline constexpr int kExtraWeaponCount = 3;
// Every weapon a fighter carries, the loadout's and the extras: the range of a chosen weapon number.
inline constexpr int kAllWeaponCount = kWeaponCount + kExtraWeaponCount;
// A drawn index that stands for no weapon at all.
inline constexpr int kNoRandomWeapon = -1;
// The online duel's intro draws among the first weapons only: never the last, the electric axe.
inline constexpr int kOnlineDrawnWeapons = kWeaponCount - 1;

struct WeaponEntry {
  int number;
  const char* weapon;
  // Object field names, in activation order; a weapon of one object leaves the second empty.
  std::array<const char*, 2> blue;
  std::array<const char*, 2> red;
  // Loose-part arrays destroyed when the weapon is not in play; empty when it has none.
  const char* looseBlue;
  const char* looseRed;
};

inline constexpr std::array<WeaponEntry, kAllWeaponCount> kWeapons{{
    {1, "sword", {"Sword1", ""}, {"Sword2", ""}, "", ""},
    {2, "hammer", {"Marteau11", "Marteau1"}, {"Marteau22", "Marteau2"}, "", ""},
    {3, "grappling hook", {"Grappin1", "Grappin11"}, {"Grappin2", "Grappin22"}, "", ""},
    {4, "gun", {"Shoot1", ""}, {"Shoot2", ""}, "", ""},
    {5, "wand", {"Baguette11", "Baguette1"}, {"Baguette22", "Baguette2"}, "", ""},
    {6, "yo-yo", {"Yoyo1", ""}, {"Yoyo2", ""}, "", ""},
    {7, "bow", {"Arc1", ""}, {"Arc2", ""}, "FlecheBLeu", "FlecheRouge"},
    {8, "boot", {"Boot1", "Boot11"}, {"Boot2", "Boot22"}, "", ""},
    {9, "punch", {"Punch1", "Punch11"}, {"Punch2", "Punch22"}, "", ""},
    {10, "ice cream", {"IceCream1", ""}, {"IceCream2", ""}, "", ""},
    {11, "shoe", {"Chaussure1", "Chaussure11"}, {"Chaussure2", "Chaussure22"}, "", ""},
    {12, "knife", {"Knife1", ""}, {"Knife2", ""}, "", ""},
    {13, "guitar", {"Guitare1", ""}, {"Guitare2", ""}, "", ""},
    {14, "katana", {"Katana1", ""}, {"Katana2", ""}, "", ""},
    {15, "bomb", {"Bomb1", ""}, {"Bomb2", ""}, "BombBleu", "BombRouge"},
    {16, "portal gun", {"PortalGun1", ""}, {"PortalGun2", ""}, "PortalBleu", "PortalRouge"},
    {17, "scythe", {"Faux1", ""}, {"Faux2", ""}, "", ""},
    {18, "saw", {"Scie1", "Scie11"}, {"Scie2", "Scie22"}, "", ""},
    {19, "axe", {"Hache1", ""}, {"Hache2", ""}, "", ""},
    {20, "lance", {"Lance1", ""}, {"Lance2", ""}, "", ""},
    {21, "sniper rifle", {"Sniper1", ""}, {"Sniper2", ""}, "", ""},
    {22, "shield", {"Bouclier1", ""}, {"Bouclier2", ""}, "", ""},
    {23, "gauntlet", {"Gauntlet1", ""}, {"Gauntlet2", ""}, "", ""},
    {24, "spear", {"Spear11", "Spear1"}, {"Spear22", "Spear2"}, "", ""},
    {25, "light sabre", {"Lightsaber1", "Lightsaber11"}, {"Lightsaber2", "Lightsaber22"}, "LightSaberBleu",
     "LightSaberRouge"},
    {26, "bazooka", {"Bazouka1", ""}, {"Bazouka2", ""}, "", ""},
    {27, "pickaxe", {"Pioche11", "Pioche1"}, {"Pioche22", "Pioche2"}, "PiocheBleu", "PiocheRouge"},
    {28, "shuriken", {"Shuriken1", ""}, {"Shuriken2", ""}, "", ""},
    {29, "iron hand", {"IronHand1", ""}, {"IronHand2", ""}, "", ""},
    {30, "brush", {"Pinceau11", "Pinceau1"}, {"Pinceau22", "Pinceau2"}, "EncreBleu", "EncreRouge"},
    {31, "electric axe", {"electricAxe11", "electricAxe1"}, {"electricAxe22", "electricAxe2"}, "ThorBleu",
     "ThorRouge"},
    {32, "whip", {"Fouet1", ""}, {"Fouet2", ""}, "", ""},
    {33, "boomerang", {"Boomerang1", ""}, {"Boomerang2", ""}, "", ""},
    {34, "two-player sword", {"EpeDouble1", ""}, {"EpeDouble2", ""}, "", ""},
}};

// The weapons with loose parts, in the order their parts are destroyed.
inline constexpr std::array<int, 7> kLoosePartOrder{7, 15, 27, 16, 25, 30, 31};

// Whether `number` is one of the extras, outside the loadout's draw.
inline constexpr bool isExtraWeapon(int number) { return number > kWeaponCount && number <= kAllWeaponCount; }

// The entry of weapon `number`, or null outside 1..34.
inline const WeaponEntry* weaponEntry(int number) {
  if (number < 1 || number > kAllWeaponCount) return nullptr;
  return &kWeapons[static_cast<size_t>(number - 1)];
}

// Whether weapon `number` is built yet: asked of the weapon table registered at start (the builders
// are authored with the weapons, in content/weapon_defs.cpp). None is built before that.
bool weaponBuilt(int number);
void registerWeaponTable(bool (*isBuilt)(int number));

// A random weapon as a drawn index (number index + 1), uniform over the indices below `end`: every
// loadout weapon is built, so the draw never leaves a hand empty (the tests hold every one to it).
int drawWeaponIndex(Random& random, int end = kWeaponCount);

// Whether a side plays weapon `number`: chosen by number, or drawn as index number - 1.
inline constexpr bool weaponInPlay(int chosen, int drawnIndex, int number) {
  return chosen == number || drawnIndex == number - 1;
}

}  // namespace qv

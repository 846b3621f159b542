// Every weapon's hits in one table: how much of a life bar each striking part takes (before the body
// part's share: half on a limb, 1/1.2 on the head, 1/1.5 on a weak point) and how hard it pushes.
// The rule: a part takes the design's proposed DAMAGE times kDamageScale, since the design's values
// are for a longer step and lighter fighters than ours. A row that departs from the rule says why;
// docs/weapons.md explains the rule and the departures.
#pragma once

#include <string_view>

namespace qv {

// How hard a weapon's striking part hits. The default is the sword's, a proposed 0.07 on our scale.
struct HitTuning {
  // The rule worked once: a proposed 0.07 x 0.025 / 0.07 gives 0.025.
  float damage = 0.025f;
  // Rows fill these by position, in the order weapon, head, limb, weak point. Many rows keep the
  // 15 : 13 : 17 proportion of the last three and scale it as a whole: 45, 39, 51 is three times
  // the default, 150, 130, 170 ten times. Scaling one of them alone changes which body part is
  // thrown furthest.
  float pushWeapon = 5, pushHead = 15, pushLimb = 13, pushWeakPoint = 17;
};

// Ours over the design's: the sword's 0.025 for its proposed 0.07 (about 60 limb hits for a life).
inline constexpr float kDamageScale = 0.025f / 0.07f;

// The lookup hands out only the tuning. The proposal and the departure explain the number without
// entering into it, so editing either changes no hit, and a new proposal does not rescale the
// damage by itself.
struct WeaponHitRow {
  // Number and part together are the key. Part names repeat between weapons ("blade", "blast",
  // "bullet"), so a part alone does not identify a row.
  int number;  // the loadout's
  std::string_view part;
  HitTuning tuning;
  // Zero also tells the reader that the scale cannot be applied, so such a row needs a departure
  // to account for its damage.
  float proposed;              // the design's DAMAGE for the part; 0 where there is none to scale
  std::string_view departure;  // why the damage is not proposed x kDamageScale; empty when it is
};

namespace hit_reason {
// Used for the hammer's handle, which keeps the default pushes and takes 0.01, under a quarter of
// the head's 0.045.
inline constexpr std::string_view kTournament =
    "tuned by tournament against the sword at level 5 v 5 until about even";
// The buckler and the paint pot share this: 0.01 of a bar with the default pushes, so both are
// weaker than the main part of their weapon.
inline constexpr std::string_view kOwnScale = "set on our scale when the weapon was made; there was no proposal";
inline constexpr std::string_view kKickOnly =
    "a kick is the shoes' only hit, and a rare one: raised against every other weapon at level 9 v 9 under both "
    "rules (0.2 with pushes of 150 won about a third of the fights under each); a shoe is small and a push "
    "grows with the contact's distance from the part's centre, so its pushes are many times the usual";
inline constexpr std::string_view kRangedTournament =
    "tuned by tournament against the sword at level 9 v 9, both rules, until within 30 to 70 per cent";
// For the power bullet: 0.08 would scale to 0.029 and stands at 0.1, with pushes of 150, 130, 170
// against the default 15, 13, 17.
inline constexpr std::string_view kSmallShot =
    "tuned by tournament against the sword at level 9 v 9; a bullet is small, and a push grows with the "
    "contact's distance from the part's centre, so its pushes are ten times the usual";
// At 0.008, a butt that lands on a limb takes half of that, 0.004 of a bar.
inline constexpr std::string_view kHeadgear =
    "a helmet or hat worn by the weapon's fighter; it only butts, so it takes little, on our own scale";
// The boomerang's row holds the caught pair, 11.5 and 0.145, which suits a weapon that starts in
// the hand. Keep the row and the values the weapon writes in step, or the first hits differ from
// the later ones.
inline constexpr std::string_view kFlightStats =
    "fixed by the design: the boomerang writes its weapon push and damage as it is thrown (13, 0.15) and "
    "caught (11.5, 0.145); its body pushes, three times the sword's, tuned against every other weapon";
// A row with this reason has a twin value in the weapon's own code, so change the two together.
inline constexpr std::string_view kWrittenByWeapon =
    "fixed by the design and written into each shot by the weapon as it fires";
// These damages equal their proposals with no scaling: the head stays at 0.04, where the rule
// would give 0.014.
inline constexpr std::string_view kWrittenAfterCatch =
    "fixed by the design: the axe writes it after every catch, so it is authored the same and hits alike "
    "before its first throw";
// The guitar shows both halves: its proposed 0.06 would scale to 0.021 but stands at 0.015, while
// its pushes of 30, 26, 34 are twice the default.
inline constexpr std::string_view kWeaponTable =
    "tuned against a dozen weapons at level 9 v 9 under both rules on random arenas; the pushes doubled "
    "from the design's so that a fight without life bars ends by a fall";
// The result can lie far above the scaled proposal: the yo-yo's 0.06 would give 0.021 and stands
// at 0.085.
inline constexpr std::string_view kWeaponRow =
    "tuned against every other weapon at level 9 v 9 under both rules on random arenas";
// The bullet's proposed 0.06 would scale to 0.021 and stands at 0.07. Since the push depends on
// the contact's distance from the centre, resizing such a part also changes how hard it shoves,
// and its row needs another look.
inline constexpr std::string_view kSmallPartRow =
    "tuned against every other weapon at level 9 v 9 under both rules on random arenas; the part is small, "
    "and a push grows with the contact's distance from the part's centre, so its pushes are ten times the usual";
// Both boot rows stand at 0.75, which is 30 times the kick's scaled 0.025 and 21 times the blast's
// 0.036. After the body part's share a limb hit takes 0.375 of a bar, so three of them empty it; a
// weak point loses 0.5, so two do.
inline constexpr std::string_view kBootRow =
    "tuned against every other weapon at level 9 v 9 under both rules on random arenas: the boot's own push "
    "ring keeps the other fighter out of its reach, so a kick or blast lands seldom; at the design's 0.07 and "
    "0.1 on our scale it won one fight in ten with life bars, at 0.6 two in five";
// The four zero pushes in this row are deliberate: raising them would add the resolver's shove on
// top of the sword's own.
inline constexpr std::string_view kOwnPush =
    "the design gives this sword no damage, only its own shoves: its resolver pushes nothing, the sword's "
    "contact response does; 0.02, a little under the sword's, since it moves its own body and won 61% with "
    "life bars at 0.025";
}  // namespace hit_reason

// Each row reads number, part, {damage, pushes on weapon, head, limb, weak point}, proposal,
// departure. Where the departure is empty, the damage is the scaled proposal rounded to three
// decimals: the jet's 0.1 gives 0.0357, written 0.036, and the power rocket's 0.25 gives 0.0893,
// written 0.089. Part names must match the builders' spelling exactly, spaces and hyphens included
// ("yo-yo", "held hook").
inline constexpr WeaponHitRow kWeaponHits[] = {
    {1, "blade", {0.025f, 5, 45, 39, 51}, 0.07f, {}},
    {2, "head", {0.045f, 5, 10, 9, 11}, 0, hit_reason::kWeaponTable},
    {2, "handle", {0.01f, 5, 15, 13, 17}, 0, hit_reason::kTournament},
    {3, "hook", {0.065f, 5, 420, 364, 476}, 0.04f, hit_reason::kSmallPartRow},
    {3, "held hook", {0.033f, 5, 280, 238, 308}, 0.03f, hit_reason::kSmallPartRow},
    {4, "pistol", {0.025f, 5, 120, 104, 136}, 0.03f, hit_reason::kWeaponRow},
    {4, "bullet", {0.07f, 5, 150, 130, 170}, 0.06f, hit_reason::kSmallPartRow},
    {4, "power bullet", {0.1f, 5, 150, 130, 170}, 0.08f, hit_reason::kSmallShot},
    {5, "wand", {0.025f, 5, 180, 156, 204}, 0.04f, hit_reason::kWeaponRow},
    {5, "bolt", {0.04f, 5, 300, 260, 340}, 0.06f, hit_reason::kWeaponRow},
    {5, "hat", {0.008f, 5, 15, 13, 17}, 0, hit_reason::kHeadgear},
    {6, "yo-yo", {0.085f, 5, 220, 190, 250}, 0.06f, hit_reason::kWeaponRow},
    {7, "bow", {0.016f, 5, 30, 26, 34}, 0.03f, hit_reason::kRangedTournament},
    {7, "arrow", {0.05f, 5, 15, 13, 17}, 0.1f, hit_reason::kRangedTournament},
    {8, "boot", {0.75f, 5, 15, 13, 17}, 0.07f, hit_reason::kBootRow},
    {8, "blast", {0.75f, 5, 15, 13, 17}, 0.1f, hit_reason::kBootRow},
    {9, "glove", {0.021f, 5, 15, 13, 17}, 0.06f, {}},
    {9, "jet", {0.036f, 5, 15, 13, 17}, 0.1f, {}},
    {10, "cone", {0.03f, 5, 90, 78, 102}, 0, hit_reason::kWeaponRow},
    {10, "scoop", {0.06f, 5, 150, 130, 170}, 0, hit_reason::kSmallPartRow},
    {11, "shoe", {0.35f, 5, 300, 260, 340}, 0, hit_reason::kKickOnly},
    {12, "blade", {0.018f, 5, 15, 13, 17}, 0.05f, {}},
    {12, "slice", {0.018f, 5, 15, 13, 17}, 0.05f, {}},
    {13, "guitar", {0.015f, 5, 30, 26, 34}, 0.06f, hit_reason::kWeaponTable},
    {13, "laser", {0.027f, 5, 15, 13, 17}, 0.1f, hit_reason::kRangedTournament},
    {13, "notes", {0.01f, 5, 15, 13, 17}, 0.04f, hit_reason::kRangedTournament},
    {14, "blade", {0.018f, 5, 30, 26, 34}, 0, hit_reason::kWeaponTable},
    {15, "held bomb", {0.025f, 5, 45, 39, 51}, 0.03f, hit_reason::kRangedTournament},
    {15, "bomb", {0.018f, 5, 15, 13, 17}, 0.05f, {}},
    {15, "blast", {0.12f, 5, 5, 4, 6}, 0.15f, hit_reason::kRangedTournament},
    {16, "gun", {0.045f, 5, 30, 26, 34}, 0.03f, hit_reason::kWeaponRow},
    {17, "blade", {0.011f, 5, 45, 39, 51}, 0, hit_reason::kWeaponTable},
    {18, "blade", {0.011f, 5, 30, 26, 34}, 0, hit_reason::kWeaponTable},
    {18, "small blade", {0.008f, 5, 30, 26, 34}, 0, hit_reason::kWeaponTable},
    {19, "axe", {0.02f, 5, 45, 39, 51}, 0, hit_reason::kWeaponTable},
    {20, "lance", {0.022f, 5, 30, 26, 34}, 0.08f, hit_reason::kWeaponTable},
    {21, "rifle", {0.015f, 5, 90, 78, 102}, 0.03f, hit_reason::kWeaponRow},
    {21, "bullet", {0.173f, 5, 150, 130, 170}, 0, hit_reason::kWrittenByWeapon},
    {21, "shell", {0.08f, 5, 15, 13, 17}, 0.2f, hit_reason::kWeaponRow},
    {22, "board", {0.02f, 5, 70, 60, 78}, 0.05f, hit_reason::kWeaponTable},
    {22, "wave", {0.03f, 5, 70, 60, 78}, 0.08f, hit_reason::kWeaponTable},
    {23, "glove", {0.025f, 5, 20, 17, 23}, 0.04f, hit_reason::kRangedTournament},
    {23, "ray", {0.054f, 5, 15, 13, 17}, 0.15f, {}},
    {23, "meteor", {0.036f, 5, 15, 13, 17}, 0.1f, {}},
    {24, "spear", {0.016f, 5, 45, 39, 51}, 0, hit_reason::kWeaponTable},
    {24, "buckler", {0.01f, 5, 15, 13, 17}, 0, hit_reason::kOwnScale},
    {24, "thrown", {0.03f, 5, 45, 39, 51}, 0, hit_reason::kWeaponTable},
    {25, "blade", {0.025f, 4.5f, 15, 13, 17}, 0, hit_reason::kWrittenByWeapon},
    {25, "lightning", {0.029f, 5, 15, 13, 17}, 0.08f, {}},
    {25, "force punch", {0.018f, 5, 15, 13, 17}, 0.05f, {}},
    {26, "tube", {0.011f, 5, 8, 7, 9}, 0.03f, hit_reason::kRangedTournament},
    {26, "rocket", {0.15f, 5, 8, 7, 9}, 0, hit_reason::kWrittenByWeapon},
    {26, "power rocket", {0.089f, 5, 15, 13, 17}, 0.25f, {}},
    {26, "blast", {0.036f, 5, 5, 4, 6}, 0.1f, {}},
    {27, "pick", {0.019f, 5, 30, 26, 34}, 0.07f, hit_reason::kWeaponTable},
    {27, "helmet", {0.008f, 5, 15, 13, 17}, 0, hit_reason::kHeadgear},
    {27, "blast", {0.04f, 5, 5, 4, 6}, 0.15f, hit_reason::kRangedTournament},
    {28, "star", {0.028f, 5, 160, 140, 180}, 0.05f, hit_reason::kWeaponRow},
    {28, "thrown star", {0.055f, 5, 120, 104, 136}, 0.08f, hit_reason::kWeaponRow},
    {29, "fist", {0.025f, 5, 150, 130, 170}, 0.05f, hit_reason::kWeaponRow},
    {29, "laser", {0.043f, 5, 15, 13, 17}, 0.12f, {}},
    {29, "flame", {0.011f, 5, 5, 4, 6}, 0.03f, {}},
    {29, "puff", {0.011f, 5, 5, 4, 6}, 0.03f, {}},
    {30, "brush", {0.018f, 5, 90, 78, 102}, 0.04f, hit_reason::kWeaponRow},
    {30, "pot", {0.01f, 5, 15, 13, 17}, 0, hit_reason::kOwnScale},
    {30, "crate", {0.029f, 5, 15, 13, 17}, 0.08f, {}},
    {31, "head", {0.04f, 5, 15, 13, 17}, 0.04f, hit_reason::kWrittenAfterCatch},
    {31, "handle", {0.0075f, 5, 15, 13, 17}, 0.0075f, hit_reason::kWrittenAfterCatch},
    {31, "blast", {0.043f, 5, 5, 4, 6}, 0.12f, {}},
    {32, "tip", {0.07f, 5, 150, 130, 170}, 0, hit_reason::kRangedTournament},
    {33, "boomerang", {0.145f, 11.5f, 135, 117, 153}, 0, hit_reason::kFlightStats},
    {34, "blade", {0.02f, 0, 0, 0, 0}, 0, hit_reason::kOwnPush},
};

// The hits of `part` of weapon `number`, looked up while compiling: a part without its row does not build.
consteval HitTuning weaponHits(int number, std::string_view part) {
  // The first match is returned, so a second row with the same number and part would be ignored
  // without a word.
  for (const WeaponHitRow& row : kWeaponHits)
    if (row.number == number && row.part == part) return row.tuning;
  // A throw cannot be part of a constant expression, so reaching it stops the build at the call:
  // weaponHits(1, "handle") does not compile. For the same reason both arguments must be known at
  // compile time.
  throw "no row in kWeaponHits for this weapon part";
}

}  // namespace qv

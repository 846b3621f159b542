#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "content/weapon_defs.h"
#include "content/weapon_hits.h"

namespace qv {
namespace {

// Each built weapon's damage and pushes stand in the one table, and nothing else does.
TEST(WeaponHits, EveryBuiltWeaponHasItsRowsAndEveryRowIsABuiltWeaponsPart) {
  std::set<std::pair<int, std::string>> parts;
  for (const WeaponHitRow& row : kWeaponHits) {
    EXPECT_TRUE(weaponBuilt(row.number)) << row.number << " " << row.part;
    EXPECT_TRUE(parts.emplace(row.number, std::string(row.part)).second) << "two rows for " << row.part;
  }
  for (int number = 1; number <= kAllWeaponCount; ++number) {
    if (!weaponBuilt(number)) continue;
    bool found = false;
    for (const WeaponHitRow& row : kWeaponHits) found = found || row.number == number;
    EXPECT_TRUE(found) << weaponEntry(number)->weapon << " has no row in kWeaponHits";
  }
}

// A part that follows the rule takes its proposal on our scale (the scaled values were rounded to
// a few per cent); one that does not says why.
TEST(WeaponHits, APartTakesItsProposalOnOurScaleUnlessItsRowSaysWhyNot) {
  for (const WeaponHitRow& row : kWeaponHits) {
    SCOPED_TRACE(std::to_string(row.number) + " " + std::string(row.part));
    if (!row.departure.empty()) continue;
    ASSERT_GT(row.proposed, 0) << "neither a proposal nor a reason";
    EXPECT_NEAR(row.tuning.damage / (row.proposed * kDamageScale), 1, 0.05);
  }
  EXPECT_FLOAT_EQ(HitTuning{}.damage, 0.07f * kDamageScale) << "the default is the sword's, scaled";
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include <string>

#include "content/weapon_defs.h"
#include "core/layers.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "weapons/sword.h"

namespace qv {
namespace {

TEST(WeaponDefs, EveryWeaponNumberHasItsRowInOrder) {
  for (int number = 1; number <= kWeaponCount; ++number)
    EXPECT_EQ(kWeaponDefs[static_cast<size_t>(number - 1)].number, number);
  EXPECT_NE(kWeaponDefs[0].build, nullptr) << "the sword is built";
}

// The boots sit on the side's other weapon layer, where the kill zone recognises them.
int weaponLayerOf(int number, FighterSide side) {
  bool red = side == FighterSide::Red;
  if (number == 8) return red ? layer::kRedAltWeapon : layer::kBlueAltWeapon;
  return layer::weapon(red);
}

// Every row, built or placeholder, gives one inactive object per field of its loadout entry, tagged
// "arme" and on its side's weapon layer, inside the fighter.
TEST(WeaponDefs, EveryRowsObjectsAreTaggedOnTheirSidesWeaponLayerAndInactive) {
  for (FighterSide side : {FighterSide::Blue, FighterSide::Red}) {
    test::Match m([side](Engine& e, GameManager&) {
      GameObject& root = test::addFighterRoot(e, side);
      for (const WeaponEntry& entry : kWeapons) {
        std::vector<GameObject*> objects = buildWeapon(e, root, side, {}, entry.number);
        const auto& fields = side == FighterSide::Blue ? entry.blue : entry.red;
        size_t expected = *fields[1] ? 2 : 1;
        ASSERT_EQ(objects.size(), expected) << entry.weapon;
        for (size_t i = 0; i < objects.size(); ++i) {
          GameObject& o = *objects[i];
          EXPECT_EQ(o.name(), fields[i]) << entry.weapon;
          EXPECT_TRUE(o.compareTag("arme")) << o.name();
          EXPECT_EQ(o.layer(), weaponLayerOf(entry.number, side)) << o.name();
          EXPECT_EQ(o.parent(), &root) << o.name();
          EXPECT_FALSE(o.activeSelf()) << o.name();
        }
      }
    });
    GameObject& sword = m.object(side == FighterSide::Blue ? "Sword1" : "Sword2");
    ASSERT_NE(sword.get<Sword>(), nullptr);
    EXPECT_EQ(sword.get<Sword>()->PlayerOneOrTwo, side == FighterSide::Red);
  }
}

TEST(WeaponDefs, ANumberOutsideTheLoadoutBuildsNothing) {
  test::Match m([](Engine& e, GameManager&) {
    GameObject& root = test::addFighterRoot(e, FighterSide::Blue);
    EXPECT_TRUE(buildWeapon(e, root, FighterSide::Blue, {}, 0).empty());
    EXPECT_TRUE(buildWeapon(e, root, FighterSide::Blue, {}, kWeaponCount + 1).empty());
    EXPECT_EQ(root.childCount(), 0);
  });
}

}  // namespace
}  // namespace qv

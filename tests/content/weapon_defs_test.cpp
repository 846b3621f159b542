#include <gtest/gtest.h>

#include <string>

#include "content/weapon_defs.h"
#include "core/layers.h"
#include "tests/engine/test_support.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "fighter/hit_resolution.h"
#include "weapons/grappin.h"
#include "weapons/sword.h"

namespace qv {
namespace {

TEST(WeaponDefs, EveryWeaponNumberHasItsRowInOrder) {
  for (int number = 1; number <= kAllWeaponCount; ++number)
    EXPECT_EQ(kWeaponDefs[static_cast<size_t>(number - 1)].number, number);
  EXPECT_NE(kWeaponDefs[0].build, nullptr) << "the sword is built";
}

// The boots sit on the side's other weapon layer, where the kill zone recognises them; so do the parts
// that fly or dangle free of the hand and must meet the ground: the flying hook, the yo-yo, the whip's tip.
int weaponLayerOf(int number, const GameObject& weapon, FighterSide side) {
  bool red = side == FighterSide::Red;
  bool free = number == 8 || number == 6 || number == 32 || (number == 3 && weapon.get<grappin>());
  return free ? (red ? layer::kRedAltWeapon : layer::kBlueAltWeapon) : layer::weapon(red);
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
          EXPECT_EQ(o.layer(), weaponLayerOf(entry.number, o, side)) << o.name();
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

// A builder's own objects, before buildWeapon fills any gap: exactly the loadout entry's fields, in
// order, each carrying a weapon behaviour or a hit resolver (a builder that misnames or forgets an
// object fails here, not only in the log).
TEST(WeaponDefs, EveryBuilderMakesTheEntrysObjectsEachWithABehaviourOrAHitResolver) {
  for (FighterSide side : {FighterSide::Blue, FighterSide::Red}) {
    test::Match m([side](Engine& e, GameManager&) {
      GameObject& root = test::addFighterRoot(e, side);
      WeaponLinks links;
      links.pools = &e.create(side == FighterSide::Blue ? "Pools Bleu" : "Pools Rouge");
      for (const WeaponDef& def : kWeaponDefs) {
        if (!def.build) continue;
        const WeaponEntry& entry = *weaponEntry(def.number);
        SCOPED_TRACE(entry.weapon);
        std::vector<GameObject*> made = def.build({e, root, side, links, entry});
        const auto& fields = side == FighterSide::Blue ? entry.blue : entry.red;
        ASSERT_EQ(made.size(), *fields[1] ? 2u : 1u);
        for (size_t i = 0; i < made.size(); ++i) {
          EXPECT_EQ(made[i]->name(), fields[i]);
          EXPECT_TRUE(made[i]->get<Weapon>() || made[i]->get<WeaponCollisionManager>())
              << made[i]->name() << " neither fights nor hits";
        }
      }
    });
  }
}

TEST(WeaponDefs, ANumberOutsideTheWeaponTableBuildsNothing) {
  test::Match m([](Engine& e, GameManager&) {
    GameObject& root = test::addFighterRoot(e, FighterSide::Blue);
    test::LogCapture log;
    EXPECT_TRUE(buildWeapon(e, root, FighterSide::Blue, {}, 0).empty());
    EXPECT_TRUE(buildWeapon(e, root, FighterSide::Blue, {}, kAllWeaponCount + 1).empty());
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_TRUE(log.contains("loadout: there is no weapon number 0"));
  });
}

}  // namespace
}  // namespace qv

/*
 * Plays short matches with chosen or random weapon numbers and checks which weapon objects end up
 * active and which loose parts survive. A setup callback puts the numbers on the GameManager and
 * fills a weapon script with placeholder objects; the test then steps the match once and looks the
 * results up by object name. Weapon numbers start at 1 while drawn indexes start at 0, so a draw
 * gets one added before it is looked up in the table. Tests that depend on the game's shared
 * random generator reseed it before they build the match.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/loadout.h"
#include "core/loadout_markers.h"
#include "core/weapon_manager.h"
#include "core/weapon_skin_selection.h"
#include "core/weapons_change_script.h"
#include "engine/random.h"
#include "tests/support/match.h"

namespace qv {
namespace {

using test::Match;

// Both fighters carry every weapon object and one loose part per loose-part array.
void buildLoadout(Engine& e, WeaponManager& wm) {
  // The tests find the fighters again by these two names, so they must match what activeWeapons is
  // given.
  GameObject& blue = e.create("Perso");
  GameObject& red = e.create("Perso 2");
  for (const WeaponEntry& entry : kWeapons) {
    for (int side = 0; side < 2; ++side) {
      GameObject& fighter = side ? red : blue;
      // One table row serves both sides: the same weapon has its own object names for Blue and for
      // Red.
      for (const char* field : side ? entry.red : entry.blue) {
        // A weapon may name fewer objects than the row has slots for; slots with an empty name are
        // skipped. Number 2 arms two objects on Red, while number 7 arms one on Blue.
        if (!*field) continue;
        GameObject& weapon = e.create(field, &fighter);
        // Every weapon starts switched off, so one found active after the step was armed by the
        // match itself.
        weapon.setActive(false);
        wm.weaponObjects[field] = &weapon;
      }
      const char* loose = side ? entry.looseRed : entry.looseBlue;
      // The map is keyed by the array's name, while the object gets " part" added; looseKept
      // searches for that longer name.
      if (*loose) wm.looseParts[loose].push_back(&e.create(std::string(loose) + " part"));
    }
  }
}

// Collects the names of the fighter's direct children that are switched on themselves. A set makes
// the comparison independent of child order, and the fighter must exist because the result of find
// is used at once.
std::set<std::string> activeWeapons(Engine& e, const char* fighter) {
  std::set<std::string> names;
  for (GameObject* w : e.find(fighter)->children())
    if (w->activeSelf()) names.insert(w->name());
  return names;
}

// True while at least one part that buildLoadout made for this array is still in the engine. The
// array name must be spelled exactly as in the weapon table, odd capitals included.
bool looseKept(Match& m, const char* array) { return !m.engine.findAll(std::string(array) + " part").empty(); }

TEST(Loadout, ChosenBowKeepsItsArrowsAndDestroysEveryOtherLoosePart) {
  Match m([](Engine& e, GameManager& gm) {
    gm.weaponB = 7;
    gm.weaponR = 2;
    buildLoadout(e, e.create("GameSetup").add<WeaponManager>());
  });
  // The weapons are chosen by number before this step and have to be armed by the end of it.
  m.steps(1);
  EXPECT_EQ(activeWeapons(m.engine, "Perso"), (std::set<std::string>{"Arc1"}));
  EXPECT_EQ(activeWeapons(m.engine, "Perso 2"), (std::set<std::string>{"Marteau22", "Marteau2"}));
  EXPECT_TRUE(looseKept(m, "FlecheBLeu"));
  // Red's arrays are in the list too. FlecheRouge goes although Blue holds the bow, because Red
  // holds number 2 and each side's choice keeps only its own array.
  for (const char* gone : {"BombBleu", "PiocheBleu", "PortalBleu", "LightSaberBleu", "EncreBleu", "ThorBleu",
                           "FlecheRouge", "BombRouge", "ThorRouge"})
    EXPECT_FALSE(looseKept(m, gone)) << gone;
  // Neither number was 0, so no draw took place and both indexes keep their "none" value.
  auto* wm = m.engine.findBehaviour<WeaponManager>();
  EXPECT_EQ(wm->Choose1, kNoRandomWeapon);
  EXPECT_EQ(wm->Choose2, kNoRandomWeapon);
}

TEST(Loadout, BothRandomWithSameWeaponGiveBothSidesOneDraw) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    // Must come before the match is built, so that each seed starts its match from the same
    // generator state.
    gameRandom().reseed(seed);
    Match m([](Engine& e, GameManager& gm) {
      gm.weaponB = gm.weaponR = 0;  // both random
      gm.RandomSameWeapon = true;
      buildLoadout(e, e.create("GameSetup").add<WeaponManager>());
    });
    m.steps(1);
    auto* wm = m.engine.findBehaviour<WeaponManager>();
    ASSERT_GE(wm->Choose1, 0);
    ASSERT_LE(wm->Choose1, 30);
    EXPECT_EQ(wm->Choose2, wm->Choose1);
    // Choose1 is an index from 0 and the table is looked up by number: index 6 gives number 7, the
    // bow.
    const WeaponEntry& drawn = *weaponEntry(wm->Choose1 + 1);
    // The first object of the row is enough to recognise the weapon, since a row may switch on
    // more than one.
    EXPECT_TRUE(activeWeapons(m.engine, "Perso").count(drawn.blue[0]));
    EXPECT_TRUE(activeWeapons(m.engine, "Perso 2").count(drawn.red[0]));
  }
}

TEST(Loadout, SameWeaponOptionNeedsBothSidesRandom) {
  // With Blue's weapon chosen, Red draws for itself: over a few seeds it must differ from the hook.
  std::set<int> redDraws;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    gameRandom().reseed(seed);
    Match m([](Engine& e, GameManager& gm) {
      gm.weaponB = 3;
      gm.weaponR = 0;
      gm.RandomSameWeapon = true;
      buildLoadout(e, e.create("GameSetup").add<WeaponManager>());
    });
    m.steps(1);
    auto* wm = m.engine.findBehaviour<WeaponManager>();
    EXPECT_EQ(wm->Choose1, kNoRandomWeapon);
    EXPECT_LE(wm->Choose2, 30);  // its own draw, not the unset Blue index
    redDraws.insert(wm->Choose2);
    EXPECT_EQ(activeWeapons(m.engine, "Perso"), (std::set<std::string>{"Grappin1", "Grappin11"}));
  }
  // Had Red copied Blue's unset index, every seed would have inserted the same value and the set
  // would hold one element.
  EXPECT_GT(redDraws.size(), 1u);
}

// The extras are armed by their numbers like any loadout weapon.
TEST(Loadout, ChosenExtrasAreArmedByTheirNumbers) {
  Match m([](Engine& e, GameManager& gm) {
    gm.weaponB = 32;
    gm.weaponR = 34;
    buildLoadout(e, e.create("GameSetup").add<WeaponManager>());
  });
  m.steps(1);
  EXPECT_EQ(activeWeapons(m.engine, "Perso"), (std::set<std::string>{"Fouet1"}));
  EXPECT_EQ(activeWeapons(m.engine, "Perso 2"), (std::set<std::string>{"EpeDouble2"}));
  // Neither extra owns a loose array, so every red array named through kLoosePartOrder has to be
  // gone.
  for (int number : kLoosePartOrder) EXPECT_FALSE(looseKept(m, weaponEntry(number)->looseRed));
}

TEST(Loadout, NumberOutsideTheTableArmsNothingAndDestroysEveryLoosePart) {
  Match m([](Engine& e, GameManager& gm) {
    // The table ends at number 34, so 40 has no row.
    gm.weaponB = 40;
    gm.weaponR = 1;
    buildLoadout(e, e.create("GameSetup").add<WeaponManager>());
  });
  m.steps(1);
  EXPECT_TRUE(activeWeapons(m.engine, "Perso").empty());
  // The unknown number on Blue's side must not stop Red from being armed.
  EXPECT_EQ(activeWeapons(m.engine, "Perso 2"), (std::set<std::string>{"Sword2"}));
  for (int number : kLoosePartOrder) EXPECT_FALSE(looseKept(m, weaponEntry(number)->looseBlue));
}

TEST(Loadout, AccessoriesOfBothSidesFollowTheirNumbers) {
  Match m([](Engine& e, GameManager& gm) {
    gm.weaponB = gm.weaponR = 1;
    gm.AccesorieB = 2;
    gm.AccesorieR = 0;  // none: no object carries number 0
    // This manager gets no weapon objects or loose parts; the accessories are found through their
    // own components.
    e.create("GameSetup").add<WeaponManager>();
    for (int n = 1; n <= 3; ++n) {
      GameObject& b = e.create("Blue " + std::to_string(n));
      b.add<SkinBleu>().num = n;
      // Starts hidden, so that being active later shows it was picked by its number.
      b.setActive(false);
      GameObject& r = e.create("Red " + std::to_string(n));
      r.add<SkinRouge>().num = n;
      r.setActive(false);
    }
  });
  m.steps(1);
  // AccesorieB is 2, so out of the three blue objects the one with num 2 is shown and marked
  // Accessible, while number 1 stays hidden.
  EXPECT_TRUE(m.object("Blue 2").activeSelf());
  EXPECT_TRUE(m.object("Blue 2").get<SkinBleu>()->Accessible);
  EXPECT_FALSE(m.object("Blue 1").activeSelf());
  for (const char* red : {"Red 1", "Red 2", "Red 3"}) EXPECT_FALSE(m.object(red).activeSelf());
}

TEST(Loadout, EnemyCopyDrawnSixHoldsTheBowAndKeepsItsArrows) {
  Match m([](Engine& e, GameManager&) {
    GameObject& enemy = e.create("PersoDoubles");
    auto& change = enemy.add<WeaponsChangeScript>();
    for (const WeaponEntry& entry : kWeapons) {
      // The enemy copy uses the red names of each row, so the blue ones are not built.
      for (const char* field : entry.red) {
        if (!*field) continue;
        GameObject& weapon = e.create(field, &enemy);
        weapon.setActive(false);
        change.weaponObjects[field] = &weapon;
      }
      if (*entry.looseRed) change.looseParts[entry.looseRed].push_back(&e.create(std::string(entry.looseRed) + " part"));
    }
  });
  // Takes an index from 0, unlike weaponB and weaponR: 6 selects number 7, whose red object is
  // Arc2 and whose red loose array is FlecheRouge.
  m.engine.findBehaviour<WeaponsChangeScript>()->changeWeapons(6);
  m.steps(1);
  EXPECT_EQ(activeWeapons(m.engine, "PersoDoubles"), (std::set<std::string>{"Arc2"}));
  EXPECT_TRUE(looseKept(m, "FlecheRouge"));
  EXPECT_FALSE(looseKept(m, "BombRouge"));
  EXPECT_FALSE(looseKept(m, "ThorRouge"));
}

// Each intro card shows a drawn weapon and look, and the fight must use those same draws. The test
// reads them from WeaponSkinSelection's statics and compares them with the icons, the armed
// weapons and Red's accessory.
TEST(Loadout, OnlineDuelFightsWithTheWeaponsOfTheIntroCards) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    gameRandom().reseed(seed);
    Match m([](Engine& e, GameManager& gm) {
      gm.setMode(Mode::OnlineDuel);
      for (const char* card : {"Player Gauche", "PlayerEnemy"}) {
        auto& intro = e.create(card).add<WeaponSkinSelection>();
        for (int i = 0; i < kWeaponCount; ++i) {
          GameObject& icon = e.create(std::string(card) + " icon " + std::to_string(i));
          icon.setActive(false);
          intro.weapons.push_back(&icon);
        }
        // The looks can share one name because the test never searches for them; their position in
        // the list is what counts.
        for (int i = 0; i < 29; ++i) intro.skins.push_back(&e.create(std::string(card) + " look"));
      }
      for (int n = 1; n <= 29; ++n) {
        GameObject& look = e.create("Red look " + std::to_string(n));
        look.add<SkinRouge>().num = n;
        look.setActive(false);
      }
      buildLoadout(e, e.create("GameSetup").add<WeaponManager>());
    });
    m.steps(1);
    int blue = WeaponSkinSelection::randomWeapon;
    int red = WeaponSkinSelection::randomWeaopnR;
    ASSERT_GE(blue, 0);
    ASSERT_LT(blue, 30) << "an online random weapon is never the electric axe";
    ASSERT_LT(red, 30);
    EXPECT_TRUE(m.object(("Player Gauche icon " + std::to_string(blue)).c_str()).activeSelf());
    EXPECT_TRUE(activeWeapons(m.engine, "Perso").count(weaponEntry(blue + 1)->blue[0]));
    EXPECT_TRUE(activeWeapons(m.engine, "Perso 2").count(weaponEntry(red + 1)->red[0]));
    // The drawn look is an index from 0 and the accessory a number from 1, so a draw of 4 must
    // give accessory 5 and show "Red look 5".
    EXPECT_EQ(m.gm->AccesorieR, WeaponSkinSelection::randomSkinR + 1);
    EXPECT_TRUE(m.object(("Red look " + std::to_string(m.gm->AccesorieR)).c_str()).activeSelf());
  }
}

// The random draw is the plain draw over the loadout, so every loadout weapon must be one a fighter can
// hold; over many seeds every one comes up and no extra ever does.
TEST(Loadout, ARandomWeaponIsAlwaysABuiltOneAndEveryLoadoutWeaponComesUp) {
  for (int n = 1; n <= kWeaponCount; ++n) EXPECT_TRUE(weaponBuilt(n)) << n << " is drawn at random";
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    // A local generator keeps these draws away from the game's shared one. The seeds are fixed, so
    // the 3000 plain draws are the same on every run.
    Random random(seed);
    for (int i = 0; i < 10; ++i) {
      int index = drawWeaponIndex(random);
      ASSERT_TRUE(index >= 0 && index < kWeaponCount && weaponBuilt(index + 1)) << "seed " << seed << ": " << index;
      seen.insert(index + 1);
      // Takes its value from the same generator, so plain and online draws alternate in one random
      // stream.
      int online = drawWeaponIndex(random, kOnlineDrawnWeapons);  // never the last weapon
      ASSERT_TRUE(online >= 0 && online < kOnlineDrawnWeapons) << "seed " << seed;
    }
  }
  // Compares both ways at once: a loadout number that was never seen fails, and so does an extra
  // that was.
  for (int n = 1; n <= kAllWeaponCount; ++n)
    EXPECT_EQ(seen.count(n) == 1, !isExtraWeapon(n)) << n << ": the extras are never drawn";
}

}  // namespace
}  // namespace qv

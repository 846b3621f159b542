// Every weapon as a player meets it in a fight, one row per loadout number: a flick launches the power
// hit, the level-9 computer holding it takes an idle fighter's life, and a minute of random sticks
// leaves nothing piling up. A weapon that is built has its row here, or the first test fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>

#include "content/weapon_defs.h"
#include "match/duel_end.h"
#include "tests/support/duel_scene.h"

namespace qv {
namespace {

using test::DuelPlay;

// How a weapon's power hit shows in its "weapon" trace line.
enum class Gate {
  Charge,    // the charge meter burns
  Cooldown,  // the cooldown takes its launch value
  Open,      // no gate: the flick launches whenever the weapon is at rest (the hook in the hand)
  None,      // no power hit at all (the shoes)
  Hand,      // no gate but the hand: the weapon itself leaves it (the boomerang)
};

struct WeaponPlay {
  int number;
  const char* behaviour;  // the behaviour's name in the trace
  Gate gate;
  int launchCooldown;  // the cooldown on the launch step
  int flickSteps;      // how long the flick holds the stick before letting go
  bool throws;         // a loose part (thrown object, portal, rock) is out soon after the launch
  int mostExtra;       // the most objects the random sticks may have out at once beyond the fight's own
  int otherLaunchCooldown = -1;  // a drawn power that sets a cooldown of its own (the iron hand's flight)
};

// The extra objects of a weapon: its power hit's parts, a spark and a shield on each side.
const WeaponPlay kPlays[] = {
    {1, "Sword", Gate::Charge, 0, 4, false, 40},
    {2, "Hammer", Gate::Charge, 0, 4, false, 40},
    {3, "grappin", Gate::Open, 0, 4, true, 8},  // the hook out on its rope
    {4, "Gun", Gate::Cooldown, 190, 4, false, 50},  // six bullets, three power bullets, puff and smoke a side
    {5, "Baguette", Gate::Cooldown, 100, 4, true, 20},  // three bolts, two crates, two orbs a side
    {6, "Yoyo", Gate::Cooldown, 200, 4, true, 10},  // the blast's push zone and burst a side
    {7, "Arc", Gate::Cooldown, 200, 4, false, 45},  // five arrows and their puff a side
    {8, "Boot", Gate::Cooldown, 200, 5, false, 8},
    {9, "Gauntlet", Gate::Cooldown, 239, 4, false, 28},  // two fists and two jet flames a side
    {10, "IceCream", Gate::Cooldown, 150, 4, true, 12},
    {11, "ShoeKick", Gate::None, 0, 4, false, 12},
    {12, "Knife", Gate::Cooldown, 20, 5, false, 8},
    {13, "Guitarre", Gate::Cooldown, 150, 4, true, 14},
    {14, "katana", Gate::Cooldown, 375, 4, false, 40},
    {15, "bomb", Gate::Cooldown, 90, 4, true, 55},  // three bombs and their blasts a side
    {16, "PortalGun", Gate::Cooldown, 20, 20, true, 18},  // two portals of four pieces a side
    {17, "Faux", Gate::Cooldown, 370, 4, false, 40},
    {18, "SCi", Gate::Cooldown, 220, 4, false, 40},
    {19, "Hache", Gate::Cooldown, 270, 4, true, 12},
    {20, "Lance", Gate::Cooldown, 200, 5, false, 8},
    {21, "Sniper", Gate::Cooldown, 220, 4, false, 40},
    {22, "Bouclier", Gate::Cooldown, 200, 5, false, 8},
    {23, "InfinityGauntlet", Gate::Cooldown, 200, 4, false, 70},  // up to six meteors a side
    {24, "Lancier", Gate::Cooldown, 200, 4, true, 12},
    {25, "lightsab", Gate::Cooldown, 10, 4, false, 16},  // lightning with its sparks, force punch
    {26, "Bazouka", Gate::Cooldown, 220, 4, false, 60},  // four rockets and their blasts a side
    {27, "Pioche", Gate::Cooldown, 150, 4, true, 16},
    {28, "Shuriken", Gate::Cooldown, 55, 4, true, 16},
    {29, "IronHand", Gate::Cooldown, 140, 4, false, 30, 100},
    {30, "Pinceau", Gate::Cooldown, 225, 4, true, 24},  // the blob and four pieces of solid ink a side
    {31, "DoubleAxe", Gate::Cooldown, 150, 4, false, 24},  // wind, blast, shock ring
    {32, "fouet", Gate::None, 0, 4, false, 12},
    {33, "Boomerang", Gate::Hand, 0, 4, false, 8},
    {34, "EpeDoublePlayer", Gate::Charge, 0, 4, false, 40},
};

void PrintTo(const WeaponPlay& w, std::ostream* out) { *out << weaponEntry(w.number)->weapon; }

const WeaponPlay* playOf(int number) {
  for (const WeaponPlay& play : kPlays)
    if (play.number == number) return &play;
  return nullptr;
}

TEST(WeaponPlayTable, EveryBuiltWeaponHasItsPlayRowAndEveryRowIsBuilt) {
  for (int number = 1; number <= kAllWeaponCount; ++number)
    EXPECT_EQ(playOf(number) != nullptr, weaponBuilt(number))
        << weaponEntry(number)->weapon << " (" << number << "): a built weapon needs its row in kPlays";
}

// The fight's active objects without the sides' hit sparks, which flash on whenever the resting
// fighters' weapons touch: one a side at the most, never more. A loser that fell off the arena is
// switched off once out of view: its parts count as they stood. A weapon may keep a changed form of
// its own (the light sabres stay joined), so the worn weapon's own objects are left out.
int activeWithoutSparks(Engine& engine, int number) {
  int sparks = 0, fallen = 0, worn = 0;
  for (GameObject* spark : engine.findAll("Hit Spark")) sparks += spark->activeInHierarchy();
  // An object of the fighter that is on as far as the fighter itself.
  auto on = [](GameObject& o, GameObject* fighter) {
    for (GameObject* up = &o; up && up != fighter; up = up->parent())
      if (!up->activeSelf()) return false;
    return true;
  };
  const WeaponEntry* entry = weaponEntry(number);
  for (auto [name, fields] : {std::pair{"Perso", entry->blue}, std::pair{"Perso 2", entry->red}})
    for (GameObject* fighter : engine.findAll(name)) {
      if (!fighter->activeSelf()) fighter->visit([&](GameObject& o) { fallen += on(o, fighter); }, true);
      for (const char* field : fields)
        if (GameObject* weapon = *field ? fighter->findInChildren(field) : nullptr)
          weapon->visit([&](GameObject& o) { worn += on(o, fighter); }, true);
    }
  return test::activeWorldObjects(engine) - sparks + fallen - worn;
}

class WeaponPlayTest : public ::testing::TestWithParam<WeaponPlay> {};

// After the start lock (and with a full meter) a flick of Blue's stick launches the power hit; Red,
// which did nothing, launched none. The shoes have none: their line shows them worn and idle.
TEST_P(WeaponPlayTest, AFlickLaunchesThePowerHit) {
  const WeaponPlay& w = GetParam();
  DuelPlay duel(test::weaponDuel("two-players", w.number));
  duel.fightFor(300);
  auto before = duel.entryOf("weapon", "Perso");
  ASSERT_FALSE(before.is_null()) << "every worn weapon has its line";
  EXPECT_EQ(before["number"], w.number);
  EXPECT_EQ(before["behaviour"], w.behaviour);
  EXPECT_FALSE(before["power"]);
  for (const char* field : weaponEntry(w.number)->blue) {
    if (*field) {
      EXPECT_TRUE(duel.object(field).activeSelf()) << field << " is worn";
    }
  }

  LeftJoystick& stick = duel.leftStick();
  stick.inputVector = {0.2f, 0.15f, 0};
  stick.IsTouching = true;
  duel.steps(w.flickSteps);
  stick.inputVector = {};
  stick.IsTouching = false;
  duel.steps(1);
  auto after = duel.entryOf("weapon", "Perso");
  EXPECT_EQ(after["power"], w.gate != Gate::None);
  if (w.gate == Gate::Cooldown) {
    int cooldown = after["Cooldown"];
    EXPECT_TRUE(cooldown == w.launchCooldown || cooldown == w.otherLaunchCooldown) << cooldown;
  }
  if (w.gate == Gate::Charge) {
    duel.steps(2);
    EXPECT_GT(duel.entryOf("weapon", "Perso")["charge"].get<double>(), before["charge"].get<double>())
        << "the meter burns";
  }
  if (w.throws) {
    int loose = after["loose"];
    for (int i = 0; i < 60 && loose == 0; ++i) {
      duel.steps(1);
      loose = duel.entryOf("weapon", "Perso")["loose"];
    }
    EXPECT_EQ(loose, 1) << "the thrown part flies; the axe's rock rises where the slam meets the ground";
  }
  EXPECT_FALSE(duel.entryOf("weapon", "Perso 2")["power"]) << "Red did nothing";
}

// The level-9 computer holding the weapon knocks out an idle Blue fighter within three minutes, in
// two fights of three at least: a ragdoll fight turns on small differences (one more object in the
// world changes its course), and one unlucky fall of the computer's own is no fault.
TEST_P(WeaponPlayTest, TheLevelNineComputerTakesAnIdleFightersLife) {
  const WeaponPlay& w = GetParam();
  QuickStart start = test::weaponDuel("duel", w.number, 9);
  start.lifeBars = 1;
  int won = 0;
  std::string lost;
  for (uint64_t seed = 1; seed <= 3 && won < 2; ++seed) {
    DuelPlay duel(start, seed);
    auto* end = duel.engine.findBehaviour<DuelEnd>();
    while (!end->ended && duel.fightSteps() < 3 * 60 * 50) duel.steps(1);
    bool blueOut = end->ended && end->knockedOut == "Perso" && duel.life("Perso") == 0;
    won += blueOut;
    if (!blueOut)
      lost += " seed " + std::to_string(seed) + (end->ended ? ": the computer was knocked out" : ": Blue still stands");
  }
  EXPECT_GE(won, 2) << lost;
}

// A minute of random sticks on both sides: the power hits' parts stay few, and once the sticks rest
// long enough for the longest-lived part (a portal) to close, every one of them is off again.
TEST_P(WeaponPlayTest, AMinuteOfRandomSticksKeepsTheObjectsBounded) {
  const WeaponPlay& w = GetParam();
  DuelPlay duel(test::weaponDuel("two-players", w.number));
  duel.fightFor(100);
  std::mt19937 random(static_cast<unsigned>(w.number));
  std::uniform_real_distribution<float> deflection(-0.25f, 0.25f);
  std::uniform_int_distribution<int> hold(1, 30);
  Joystick* sticks[] = {&duel.leftStick(), &duel.rightStick()};
  int start = test::activeWorldObjects(duel.engine), most = start;
  int startWithoutSparks = activeWithoutSparks(duel.engine, w.number);
  for (int held = 0; duel.fightSteps() < 100 + 60 * 50; --held) {
    if (held <= 0) {
      held = hold(random);
      for (Joystick* s : sticks) {
        bool touching = random() % 3 != 0;
        s->IsTouching = touching;
        s->inputVector = touching ? Vec3{deflection(random), deflection(random), 0} : Vec3{};
      }
    }
    duel.steps(1);
    most = std::max(most, test::activeWorldObjects(duel.engine));
  }
  EXPECT_LE(most, start + w.mostExtra) << "started with " << start;
  for (Joystick* s : sticks) s->IsTouching = false, s->inputVector = {};
  duel.steps(650);
  EXPECT_EQ(activeWithoutSparks(duel.engine, w.number), startWithoutSparks);
}

std::string rowName(const ::testing::TestParamInfo<WeaponPlay>& info) {
  std::string name = weaponEntry(info.param.number)->weapon;
  // A test name takes letters, digits and underscores only ("yo-yo", "two-player sword").
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponPlayTest, ::testing::ValuesIn(kPlays), rowName);

}  // namespace
}  // namespace qv

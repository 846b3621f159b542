/*
 * Checks how a computer fighter decides and steers by calling the decision functions straight on a
 * PlayerDirection instead of playing out a fight. The choice tests draw many decisions from a
 * fixed seed, so their counts repeat from run to run, and compare them with the level's weights.
 * The steering tests place torsos, a fence or a goal, set the controller's counters and read the
 * raw direction back. The last tests hand touches to a simple enemy and follow the life, the score
 * and its return.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/support/match.h"
#include "core/life_bar.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "fighter/ai_hp.h"
#include "fighter/ai_opponent.h"
#include "fighter/low_zone.h"
#include "fighter/player_direction.h"

namespace qv {
namespace {

// The rows follow the level: seek is 5 + 11 * level, random 27 - 3 * level, jump 2 * level,
// nothing 36 - 4 * level. Shield is 1 up to level 6, then 3 + 3 * level; ability is 1 up to level
// 3, then level * level + 15. Level 7 gives 82, 6, 14, 8, 24 and 64.
TEST(AiOpponent, WeightsByLevelAfterTheLowLevelRules) {
  struct Row {
    int seek, random, shield, jump, nothing, total, ability;
  };
  const Row table[9] = {{16, 24, 1, 2, 32, 75, 1},   {27, 21, 1, 4, 28, 81, 1},   {38, 18, 1, 6, 24, 87, 1},
                        {49, 15, 1, 8, 20, 93, 31},  {60, 12, 1, 10, 16, 99, 40}, {71, 9, 1, 12, 12, 105, 51},
                        {82, 6, 24, 14, 8, 134, 64}, {93, 3, 27, 16, 4, 143, 79}, {104, 0, 30, 18, 0, 152, 96}};
  for (int level = 1; level <= 9; ++level) {
    const Row& r = table[level - 1];
    AiWeights w = weightsForLevel(level);
    EXPECT_EQ(w.seek, r.seek) << level;
    EXPECT_EQ(w.random, r.random) << level;
    EXPECT_EQ(w.shield, r.shield) << level;
    EXPECT_EQ(w.jump, r.jump) << level;
    EXPECT_EQ(w.nothing, r.nothing) << level;
    EXPECT_EQ(w.total(), r.total) << level;
    EXPECT_EQ(w.ability, r.ability) << level;
  }
}

// Many decisions of one controller at a level: how often each choice came, and how often a seek
// also let go of the power hit.
struct Tally {
  std::map<AiChoice, int> choices;
  int releases = 0;
};
// No step runs between two decisions, so the counts reflect the draws alone and not a moving
// fight.
Tally decide(int level, int times) {
  test::Match m([](Engine& e, GameManager&) { e.create("bout2").add<PlayerDirection>(); });
  auto* c = m.engine.findBehaviour<PlayerDirection>();
  setUpComputerPlayer(*c, level);
  Random random(7);
  Tally t;
  for (int i = 0; i < times; ++i) {
    AiChoice choice = decideByLevel(*c, random);
    ++t.choices[choice];
    // Ability 0 after a seek marks a released power hit; the other choices leave it at 1.
    if (choice == AiChoice::Seek && c->ability == 0) ++t.releases;
  }
  return t;
}

TEST(AiOpponent, LevelNineNeverStandsStillAndSeeksAboutTwoThirdsOfTheTime) {
  const int n = 30400;
  Tally t = decide(9, n);
  // Reading a choice that never came inserts a zero in the map, so an absent entry compares as 0.
  EXPECT_EQ(t.choices[AiChoice::RandomAim], 0);
  EXPECT_EQ(t.choices[AiChoice::Nothing], 0);
  // 30400 draws are 200 for each of the 152 values. Seek is due 105 * 200 = 21000 times, one value
  // more than its weight of 104, and the stick up 17 * 200 = 3400 times, one fewer than its 18.
  EXPECT_NEAR(t.choices[AiChoice::Seek], n * 105 / 152, n * 0.015);
  EXPECT_NEAR(t.choices[AiChoice::StickUp], n * 17 / 152, n * 0.01);  // the last bound loses one value
  // Ability 96 goes with 97 releases in 100 seeks, as ability 1 goes with 2 in 100 at the low
  // levels: one more than the number in the table.
  EXPECT_NEAR(t.releases, t.choices[AiChoice::Seek] * 0.97, n * 0.01);
}

TEST(AiOpponent, LowLevelsRarelyShieldOrLetGo) {
  const int n = 30000;
  for (int level : {1, 3, 6}) {
    Tally t = decide(level, n);
    AiWeights w = weightsForLevel(level);
    // At level 1 this is 30000 / 75 = 400 shields, give or take 180.
    EXPECT_NEAR(t.choices[AiChoice::StickDown], n * 1.0 / w.total(), n * 0.006) << level;
    // Level 6 has ability 51 instead of 1, so the 2 percent does not apply to it.
    if (level <= 3) {
      EXPECT_NEAR(t.releases, t.choices[AiChoice::Seek] * 0.02, n * 0.005) << level;
    }
  }
  Tally one = decide(1, n);
  EXPECT_NEAR(one.choices[AiChoice::Nothing], n * 31.0 / 75, n * 0.015);
}

TEST(AiOpponent, DecisionsShapeTheDeviationAndThePause) {
  test::Match m([](Engine& e, GameManager&) { e.create("bout2").add<PlayerDirection>(); });
  auto* c = m.engine.findBehaviour<PlayerDirection>();
  setUpComputerPlayer(*c, 7);
  Random random(3);
  bool sawDown = false, sawUp = false, sawRandom = false;
  for (int i = 0; i < 400; ++i) {
    // Taken before the decision, so the StickDown case can show that Devx was left alone.
    float keptDevx = c->Devx;
    AiChoice choice = decideByLevel(*c, random);
    switch (choice) {
      case AiChoice::Seek:
        EXPECT_EQ(c->Devx, 0);
        EXPECT_EQ(c->PauseCherche, 1);
        break;
      case AiChoice::StickDown:
        sawDown = true;
        EXPECT_EQ(c->Devy, -30);
        EXPECT_EQ(c->Devx, keptDevx);
        break;
      case AiChoice::StickUp:
        sawUp = true;
        EXPECT_EQ(c->Devy, 30);
        break;
      case AiChoice::RandomAim:
        sawRandom = true;
        EXPECT_EQ(c->PauseCherche, 0);
        EXPECT_LE(std::abs(c->Devx), 1);
        break;
      case AiChoice::Nothing:
        EXPECT_EQ(c->PauseCherche, 0);
        break;
    }
    if (choice != AiChoice::Seek) {
      EXPECT_EQ(c->ability, 1);
    }
  }
  // Random aim has the smallest weight of the three at level 7, 6 of 134, which still makes about
  // 18 in 400 draws.
  EXPECT_TRUE(sawDown && sawUp && sawRandom);
}

// A computer hand and the two torsos, to see where the computer steers.
struct Chase {
  // Must stay declared before m: the builder run by m's constructor fills it, and a later
  // declaration would set it back to null afterwards.
  PlayerDirection* c = nullptr;
  test::Match m;
  explicit Chase(bool twoPlayerSurvival = false)
      : m([this, twoPlayerSurvival](Engine& e, GameManager& gm) {
          if (twoPlayerSurvival) gm.setMode(Mode::TwoPlayerTerrainSurvival);
          e.create("Corps").setPosition({-4, 0, 0});
          e.create("Corps d").setPosition({0, 3, 0});
          GameObject& hand = e.create("bout2");
          c = &hand.add<PlayerDirection>();
          c->PlayerOneOrTwo = true;
        }) {
    m.steps(1);
    // At -1 neither counter holds the computer back. A PowerWeapon of 0 gives no direction, and a
    // Charge of 0 keeps the current one.
    c->PowerWeapon = -1;
    c->Charge = -1;
  }
};

TEST(AiOpponent, RawDirectionPausesKeepsOrChasesTheTarget) {
  Chase chase;
  PlayerDirection& c = *chase.c;
  // Both torsos stand in the scene, and outside two-player survival the hand steers for Corps,
  // straight to its left.
  EXPECT_EQ(computerRawDirection(c), (Vec2{-1, 0}));
  c.PowerWeapon = 0;
  EXPECT_EQ(computerRawDirection(c), (Vec2{}));
  c.PowerWeapon = -1;
  c.Charge = 0;
  c.direction = {0.6f, 0.8f};
  EXPECT_EQ(computerRawDirection(c), (Vec2{0.6f, 0.8f}));
}

TEST(AiOpponent, TwoPlayerSurvivalChasesTheDrawnPlayer) {
  Chase chase(true);
  PlayerDirection& c = *chase.c;
  c.AiSuivrePlayer = 1;
  EXPECT_EQ(computerRawDirection(c), (Vec2{0, 1}));
  c.AiSuivrePlayer = 0;
  EXPECT_EQ(computerRawDirection(c), (Vec2{-1, 0}));
  // 5 stands for neither torso, so the controller keeps the direction it already has.
  c.AiSuivrePlayer = 5;
  c.direction = {1, 0};
  EXPECT_EQ(computerRawDirection(c), (Vec2{1, 0}));

  Chase duel;  // in any other mode the drawn player means nothing
  duel.c->AiSuivrePlayer = 1;
  EXPECT_EQ(computerRawDirection(*duel.c), (Vec2{-1, 0}));
}

TEST(AiOpponent, SimpleOpponentPausesAfterEachDecisionAndZeroesOnTwo) {
  Chase chase;
  PlayerDirection& c = *chase.c;
  c.IsHuman = false;
  Random random(11);
  bool sawTwo = false;
  for (int i = 0; i < 200; ++i) {
    // Set again for each round, so a zero direction after a draw of two must come from that very
    // decision.
    c.direction = {1, 0};
    decideSimply(c, random);
    ASSERT_GE(c.PowerWeapon, 0);
    ASSERT_LE(c.PowerWeapon, 3);
    EXPECT_EQ(computerRawDirection(c), (Vec2{}));  // no target until the pause has run out
    if (c.PowerWeapon == 2) {
      sawTwo = true;
      EXPECT_EQ(c.direction, (Vec2{}));
      EXPECT_EQ(c.Devx, 0);
    } else {
      EXPECT_LE(std::abs(c.Devx), 0.7f);
    }
  }
  EXPECT_TRUE(sawTwo);
}

TEST(AiOpponent, BlueHarnessLevelStaysApartFromTheMenuLevel) {
  test::Match m([](Engine& e, GameManager& gm) {
    gm.AiLevel = 2;
    e.create("bout").add<PlayerDirection>();
    e.create("bout2").add<PlayerDirection>().PlayerOneOrTwo = true;
  });
  setBlueAiLevel(9);
  auto* blue = m.object("bout").get<PlayerDirection>();
  auto* red = m.object("bout2").get<PlayerDirection>();
  EXPECT_EQ(computerLevel(*blue, m.gm), 9);
  EXPECT_EQ(computerLevel(*red, m.gm), 2);
  // Zero hands Blue back to the menu level, and it also keeps the 9 from leaking into later tests,
  // since the setting does not belong to the match.
  setBlueAiLevel(0);
  EXPECT_EQ(computerLevel(*blue, m.gm), 2);
}

// The computer playing Blue runs for a course's end line; near a fence it goes on with its weapon down
// and its stick neither up nor down, and it never comes at the fence from high up.
TEST(AiOpponent, TheRunForTheGoalPassesAFenceLowAndNeverFromHighUp) {
  test::Match m([](Engine& e, GameManager&) {
    e.create("EndLine").setPosition({100, 0, 0});
    e.create("Fence").setPosition({10, 8, 0});
    e.create("bout").add<PlayerDirection>();
    e.create("Corps").add<Rigidbody2D>();
  });
  setComputerGoal(&m.object("EndLine"));
  m.object("Fence").add<LowZone>();
  PlayerDirection& c = *m.object("bout").get<PlayerDirection>();
  c.RelativeCorpsPoint = m.object("Corps").get<Rigidbody2D>();
  c.PowerWeapon = c.Charge = -1;
  GameObject& hand = c.object();
  Rigidbody2D& torso = *c.RelativeCorpsPoint;
  // Sets the stick and the ability afresh for each position, because keepLowUnderFences may change
  // them; the callers read both from c after the call.
  auto runFrom = [&](float x, float torsoY) {
    hand.setPosition({x, 2, 0});
    torso.object().setPosition({x, torsoY, 0});
    c.Devx = 0;
    c.Devy = 30;  // holding up for a power jump
    c.ability = 0;  // and letting go of a power hit
    keepLowUnderFences(c);
    return computerRawDirection(c);
  };
  // 15 short of the fence. The goal is 105 to the right and 2 down, so the plain direction has an
  // x of nearly 1.
  Vec2 far = runFrom(-5, 2);
  EXPECT_GT(far.x, 0.99f) << "a jump's reach away: the plain run";
  EXPECT_EQ(c.Devy, 30);
  EXPECT_EQ(c.ability, 0);
  // 9 and 1 before the fence at x = 10, and 1 past it: the weapon has to stay down until the
  // fighter is through. At 12 the plain run is back.
  for (float x : {1.0f, 9.0f, 11.0f}) {
    SCOPED_TRACE("at " + std::to_string(x));
    Vec2 low = runFrom(x, 2);
    EXPECT_GT(low.x, 0.9f);
    EXPECT_LT(low.y, -0.3f) << "weapon down";
    EXPECT_EQ(c.Devy, 0) << "no jump, no shield";
    EXPECT_EQ(c.ability, 1) << "no power hit";
  }
  Vec2 high = runFrom(5, 6);
  EXPECT_LT(high.x, 0) << "back, to come down before the fence";
  EXPECT_GT(runFrom(12, 2).x, 0.99f) << "past it, the plain run again";
  // The goal object belongs to this match, so the pointer must be cleared before the match is
  // destroyed.
  setComputerGoal(nullptr);
}

// A simple enemy that dies on touch, with the player's bar.
struct Popper {
  // Both pointers come before m for the same reason as in Chase.
  AiHp* enemy = nullptr;
  LifeBar* player = nullptr;
  test::Match m;
  Popper()
      : m([this](Engine& e, GameManager&) {
          GameObject& body = e.create("Enemy");
          auto& controller = body.add<PlayerDirection>();
          controller.speed = 6;
          body.add<Rigidbody2D>();
          enemy = &body.add<AiHp>();
          enemy->MouvementAi = &controller;
          enemy->yeuxNormal = &e.create("Eyes", &body);
          enemy->yeuxMort = &e.create("Dead eyes", &body);
          player = &e.create("Fill").add<LifeBar>();
          enemy->JoueurVIe = player;
          // The tag arme makes this object a weapon for the enemy, and layer 8 makes the next one
          // a player's body.
          e.create("Sword1").setTag("arme");
          e.create("Corps").setLayer(8);
        }) {
    m.steps(1);
  }
  // Calls the collision handler directly, so no bodies have to meet and no step passes.
  void touch(const char* name) {
    Collision c;
    c.object = &m.object(name);
    enemy->onCollisionEnter(c);
  }
};

TEST(AiHp, PlayerBodyCostsLifeWithoutScoreAndAWeaponScoresForFree) {
  Popper bodyTouch;
  bodyTouch.touch("Corps");
  // The bar starts full at 1 and the touch takes 0.15.
  EXPECT_FLOAT_EQ(bodyTouch.player->Hp, 0.85f);
  EXPECT_EQ(bodyTouch.player->TimeRecord, 0);
  EXPECT_FALSE(bodyTouch.enemy->MouvementAi->enabled());
  bodyTouch.touch("Corps");  // dead: nothing more
  bodyTouch.touch("Sword1");
  EXPECT_FLOAT_EQ(bodyTouch.player->Hp, 0.85f);
  EXPECT_EQ(bodyTouch.player->TimeRecord, 0);

  Popper weapon;
  weapon.touch("Sword1");
  EXPECT_EQ(weapon.player->Hp, 1);
  EXPECT_EQ(weapon.player->TimeRecord, 1);
  EXPECT_TRUE(weapon.m.object("Dead eyes").activeSelf());
  EXPECT_FALSE(weapon.m.object("Eyes").activeSelf());
}

TEST(AiHp, DeadEnemyVanishesAtTheFourthTickAndComesBackFaster) {
  Popper p;
  p.m.steps(40);  // past the first tick at 0.7 s
  p.touch("Sword1");
  // 60 steps of 0.02 s are 1.2 s, in which the dead enemy must still be there; the next 20 steps
  // switch it off.
  p.m.steps(20 * 3);
  EXPECT_TRUE(p.m.object("Enemy").activeSelf());
  p.m.steps(20);
  EXPECT_FALSE(p.m.object("Enemy").activeSelf());
  p.m.object("Enemy").setActive(true);
  EXPECT_FLOAT_EQ(p.enemy->MouvementAi->speed, 7);  // 6, then half a unit at each switch-on
  EXPECT_TRUE(p.enemy->MouvementAi->enabled());
  EXPECT_FALSE(p.enemy->HasTouch);
}

}  // namespace
}  // namespace qv

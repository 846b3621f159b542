#include <gtest/gtest.h>

#include "core/health_bar_enemies.h"
#include "core/life_bar.h"
#include "core/round_go.h"
#include "core/screen_fades.h"
#include "core/visual_state.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "engine/scene/sprite.h"
#include "fighter/to_get_all_joints.h"
#include "match/kill_zone.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// One falling part per fighter over a kill zone; each fighter has its bar and its frame.
struct Pit {
  test::Match m;

  explicit Pit(Mode mode = Mode::TwoPlayerDuel, bool lifeBars = true)
      : m([mode, lifeBars](Engine& e, GameManager& gm) {
          gm.setMode(mode);
          gm.HealthBar = lifeBars;
          e.physics().setGravity({0, -20});
          GameObject& zone = e.create("KillZone");
          zone.setPosition({0, -10, 0});
          zone.add<BoxCollider2D>(Vec2{100, 2});
          zone.add<KillZone>();
          GameObject& canvas = e.create("StartCanvas");
          for (int i = 0; i < 8; ++i) e.create("Panel", &canvas).setActive(i < 7);
          fighter(e, "Perso", -3, 8);
          fighter(e, "Perso 2", 3, 11);
        }) {
    GameManager::instance = m.gm;
    m.steps(1);
  }

  static void fighter(Engine& e, const char* name, float x, int layer) {
    GameObject& root = e.create(name);
    root.add<ToGetAllJoints>();
    GameObject& frame = e.create(std::string(name) + " bar");
    auto& link = root.add<HealthBarEnemies>();
    link.enemiesHp = &e.create("Fill", &frame).add<LifeBar>();
    link.enemiesbar = &frame;
    GameObject& part = e.create("Corps", &root);
    part.setLayer(layer);
    part.setPosition({x, 0, 0});
    part.add<Rigidbody2D>();
    part.add<BoxCollider2D>(Vec2{0.5f, 0.5f});
    part.body()->setGravityScale(0);  // held up until dropped
  }

  void drop(const char* name) { m.engine.find(name)->findInChildren("Corps")->body()->setGravityScale(1); }
  // Puts the fighter's part there, held still: somewhere the zone never touches it.
  void moveTo(const char* name, Vec2 at) {
    GameObject* part = m.engine.find(name)->findInChildren("Corps");
    part->setPosition({at.x, at.y, 0});
    part->body()->setVelocity({});
  }
  float life(const char* name) { return lifeBarOf(m.engine, name)->Hp; }
  bool fellOut(const char* name) { return m.engine.find(name)->get<HealthBarEnemies>()->fellOut; }
  bool losePanelUp() { return m.object("StartCanvas").child(7)->activeSelf(); }
};

TEST(KillZone, RedFighterFallingGoesLimpWithNoLifeAndTheDuelGoesOn) {
  Pit pit;
  pit.drop("Perso 2");
  pit.m.steps(80);
  EXPECT_EQ(pit.life("Perso 2"), 0);
  EXPECT_FALSE(pit.m.object("Perso 2 bar").activeSelf());
  EXPECT_FALSE(pit.m.object("Perso 2").get<ToGetAllJoints>()->boxcollider.empty());
  EXPECT_FALSE(pit.losePanelUp());
  EXPECT_EQ(pit.life("Perso"), 1);
}

TEST(KillZone, BlueFighterFallingLosesItsLifeAndRaisesTheLosePanel) {
  Pit pit;
  pit.drop("Perso");
  pit.m.steps(80);
  EXPECT_EQ(pit.life("Perso"), 0);
  EXPECT_TRUE(pit.losePanelUp());
  EXPECT_TRUE(pit.m.object("Perso bar").activeSelf());
}

TEST(KillZone, WithLifeBarsOffAPlayerEmptiedByBlowsLosesOnlyByFalling) {
  Pit pit(Mode::TwoPlayerDuel, false);
  lifeBarOf(pit.m.engine, "Perso")->Hp = -0.5f;
  pit.drop("Perso 2");
  pit.m.steps(80);
  EXPECT_TRUE(pit.fellOut("Perso 2"));
  EXPECT_FALSE(pit.fellOut("Perso"));
  EXPECT_FALSE(pit.losePanelUp());
  EXPECT_FLOAT_EQ(pit.life("Perso"), -0.5f);

  pit.drop("Perso");
  pit.m.steps(80);
  EXPECT_TRUE(pit.fellOut("Perso"));
  EXPECT_EQ(pit.life("Perso"), 0);
  EXPECT_TRUE(pit.losePanelUp());
}

TEST(KillZone, KillCountSurvivalCountsEachFallOnceAndKeepsThePlayersLife) {
  struct Spawner : Behaviour {
    int spawned = 0;
    Spawner() { bind("SpawnEnemies", [this] { ++spawned; }); }
  };
  Pit pit(Mode::KillCountSurvival);
  auto& spawner = pit.m.engine.create("Campaign").add<Spawner>();
  pit.drop("Perso 2");
  pit.m.steps(80);
  EXPECT_EQ(GameManager::countkills, 1);
  EXPECT_EQ(spawner.spawned, 1);
  pit.drop("Perso");
  pit.m.steps(80);
  EXPECT_EQ(pit.life("Perso"), 1);
  EXPECT_TRUE(pit.losePanelUp());
}

// The zone is the world's floor, and its ends the world's sides: a fighter below it or past its ends
// without touching it counts as fallen on it, in every mode, and the mode's fall rules say what that
// means (the zone here is 100 wide, its top at y -9).
TEST(KillZone, AFighterOutOfTheWorldCountsAsFallenInEveryMode) {
  struct Case {
    Mode mode;
    float blueLifeAfter;  // the kill-count survival keeps the player's life
  };
  const Case cases[] = {{Mode::Duel, 0},          {Mode::TwoPlayerDuel, 0}, {Mode::OnlineDuel, 0},
                        {Mode::TerrainSurvival, 0}, {Mode::TwoPlayerTerrainSurvival, 0},
                        {Mode::KillCountSurvival, 1}, {Mode::Campaign, 0}, {Mode::CoopCampaign, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(modeName(c.mode));
    GameManager::countkills = 0;
    Pit pit(c.mode);
    pit.moveTo("Perso 2", {80, 0});  // past the right end, in the air
    pit.m.steps(2);
    EXPECT_EQ(pit.life("Perso 2"), 0);
    EXPECT_TRUE(pit.fellOut("Perso 2"));
    EXPECT_FALSE(pit.losePanelUp());
    EXPECT_EQ(GameManager::countkills, c.mode == Mode::KillCountSurvival ? 1 : 0) << "each fall counts once";

    pit.moveTo("Perso", {-3, -40});  // under the floor
    pit.m.steps(2);
    EXPECT_EQ(pit.life("Perso"), c.blueLifeAfter);
    EXPECT_TRUE(pit.losePanelUp());
    pit.m.steps(60);
    EXPECT_EQ(GameManager::countkills, c.mode == Mode::KillCountSurvival ? 1 : 0) << "each fall counts once";
  }
}

// Inside the world nothing happens, however far a fighter is thrown up or sideways over the zone.
TEST(KillZone, AFighterOverTheZoneIsStillInTheWorld) {
  Pit pit;
  pit.moveTo("Perso 2", {55, 40});  // past the end by less than a stride, high up
  pit.moveTo("Perso", {-45, -8.5f});  // just over the floor
  pit.m.steps(5);
  EXPECT_EQ(pit.life("Perso 2"), 1);
  EXPECT_EQ(pit.life("Perso"), 1);
  EXPECT_FALSE(pit.losePanelUp());
}

// The kill zone's fighter list comes from the links as they were attached; it must keep the order of a
// walk over every object (later children under earlier roots, inactive trees, nested fighters), drop
// destroyed ones and leave out another engine's.
TEST(KillZone, FighterLinksKeepTheOrderOfAWalkOverEveryObject) {
  Engine other;
  other.addScene("s", [](Engine& e) { e.create("Elsewhere").add<HealthBarEnemies>(); });
  other.loadScene(0);
  other.step();
  Engine engine;
  engine.addScene("s", [](Engine& e) {
    GameObject& pool = e.create("Pool");
    e.create("Loose").add<HealthBarEnemies>();
    e.create("Copy", &pool).add<HealthBarEnemies>();
    GameObject& asleep = e.create("Asleep");
    asleep.setActive(false);
    e.create("Nested", &e.create("Holder", &asleep)).add<HealthBarEnemies>();
    e.create("Doomed", &pool).add<HealthBarEnemies>();
  });
  engine.loadScene(0);
  engine.step();
  // Made after the scene: under the first root, so walked before the later roots.
  engine.spawn(Template([](Engine& e, GameObject* parent) -> GameObject& {
    GameObject& late = e.create("Late", parent);
    late.add<HealthBarEnemies>();
    return late;
  }), engine.find("Pool"));
  engine.destroy(engine.find("Doomed"));
  engine.step();
  std::vector<std::string> walked, listed;
  for (HealthBarEnemies* link : engine.findBehaviours<HealthBarEnemies>(true)) walked.push_back(link->object().name());
  for (HealthBarEnemies* link : fighterLinks(engine)) listed.push_back(link->object().name());
  EXPECT_EQ(walked, (std::vector<std::string>{"Copy", "Late", "Loose", "Nested"}));
  EXPECT_EQ(listed, walked);
}

TEST(ScreenFades, FlashRisesUntilItWouldPassNineTenthsThenFallsAndOneTimeHoldsAtFull) {
  test::Match m([](Engine& e, GameManager&) {
    for (bool once : {false, true}) {
      GameObject& flash = e.create(once ? "Held" : "Flash");
      flash.add<SpriteRenderer>();
      auto& t = flash.add<transitionInScene>();
      t.SpeedTrans = 0.1f;
      t.OneTime = once;
      flash.setActive(false);
    }
  });
  for (const char* name : {"Flash", "Held"}) m.object(name).setActive(true);
  m.steps(1);  // the start of the first activation takes OneTime; open the screen again
  for (const char* name : {"Flash", "Held"}) {
    m.object(name).setActive(false);
    m.object(name).setActive(true);
  }
  auto* flash = m.object("Flash").get<transitionInScene>();
  std::vector<float> seen;
  for (int i = 0; i < 12; ++i) {
    m.steps(1);
    seen.push_back(flash->Transparent);
  }
  std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
  EXPECT_NEAR(tintColor(m.object("Flash")).a, 0.4f, 1e-4f);
  EXPECT_EQ(m.object("Held").get<transitionInScene>()->Transparent, 1);
}

TEST(ScreenFades, FightFadeGoesToBlackAndStays) {
  test::Match m([](Engine& e, GameManager&) {
    GameObject& fade = e.create("Fade");
    fade.add<SpriteRenderer>(Shape{}, Vec2{1, 1}, Color{1, 1, 1, 1});
    fade.add<TransitionScene>().SpeedTrans = 0.3f;
  });
  m.steps(3);
  EXPECT_EQ(tintColor(m.object("Fade")).r, 0);
  EXPECT_NEAR(tintColor(m.object("Fade")).a, 0.9f, 1e-5f);
  m.steps(5);
  EXPECT_EQ(tintColor(m.object("Fade")), (Color{0, 0, 0, 1}));
}

TEST(RoundGo, TurnsFromTheHundredFiftyFirstStepEitherWay) {
  int reversed = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    gameRandom().reseed(seed);
    test::Match m([](Engine& e, GameManager&) { e.create("Windmill").add<roundGo>().turnSpeed = 2; });
    m.steps(150);
    EXPECT_EQ(m.object("Windmill").rotation(), 0);
    m.steps(1);
    float turned = m.object("Windmill").rotation();
    EXPECT_EQ(std::abs(turned), 2);
    if (turned < 0) ++reversed;
  }
  EXPECT_GT(reversed, 4);
  EXPECT_LT(reversed, 30);
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "core/life_bar.h"
#include "core/health_bar_enemies.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "fighter/to_get_all_joints.h"

namespace qv {
namespace {

// A Blue blade and a Red fighter's parts floating in empty space; contacts are handed in directly.
struct Strike {
  WeaponCollisionManager* blade = nullptr;
  LifeBar* redLife = nullptr;
  PlayerDirection* hand = nullptr;
  test::Match m;

  Strike()
      : m([this](Engine& e, GameManager&) {
          e.physics().setGravity({0, 0});
          e.physics().setLayersCollide(11, 11, false);  // the parts overlap: keep them apart
          GameObject& red = test::addFighterRoot(e, FighterSide::Red);
          for (auto [name, tag] : {std::pair{"Tete (3)", "tete"}, {"Corps d", "pointfaible"}, {"Bras d", "membre"},
                                   {"bout2", "red"}})
            test::addFloatingBody(test::addBodyPart(e, &red, name, FighterSide::Red, tag), {2, 0});
          redLife = &e.create("Fill").add<LifeBar>();
          red.add<HealthBarEnemies>().enemiesHp = redLife;

          GameObject& blue = test::addFighterRoot(e, FighterSide::Blue);
          GameObject& bout = e.create("bout", &blue);
          hand = &bout.add<PlayerDirection>();
          GameObject& sword = test::addWeaponPart(e, &blue, "Sword1", FighterSide::Blue);
          sword.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
          blade = &sword.add<WeaponCollisionManager>();
          blade->BlueObject = true;
          blade->AutreJoueur = redLife;
          blade->PlayerBout = &bout;
          blade->CorpsDeAutreStick = e.findAll("Corps d").front()->body();
          blade->DAMAGE = 12;
          GameObject& spark = e.create("Spark");
          spark.setActive(false);
          blade->collision = &spark;
        }) {
    m.steps(1);
  }

  void hit(const char* part, std::vector<Vec2> points = {{1, 0}}) {
    Collision c;
    c.object = &m.object(part);
    c.body = c.object->body();
    c.points = std::move(points);
    blade->onCollisionEnter(c);
  }
  void swing(float speed) { blade->Membre->setVelocity({speed, 0}); }
  Vec2 velocity(const char* part) { return m.object(part).body()->velocity(); }
};

TEST(HitResolution, TagsNameTheirBodyParts) {
  for (auto [tag, part] : {std::pair{"tete", BodyPart::Head}, {"membre", BodyPart::Limb},
                           {"pointfaible", BodyPart::WeakPoint}, {"arme", BodyPart::Weapon},
                           {"Tete", BodyPart::Other}, {"", BodyPart::Other}, {"Untagged", BodyPart::Other}})
    EXPECT_EQ(bodyPartOf(tag), part) << '"' << tag << '"';
}

TEST(HitResolution, DamageDependsOnTheBodyPartOnlyNotOnTheSpeed) {
  struct Case {
    const char* part;
    float taken;
  };
  for (const Case& c : {Case{"Tete (3)", 10}, Case{"Bras d", 6}, Case{"Corps d", 8}, Case{"bout2", 0}}) {
    for (float speed : {0.0f, 30.0f}) {
      Strike s;
      s.redLife->Hp = 100;
      s.swing(speed);
      s.hit(c.part);
      EXPECT_FLOAT_EQ(100 - s.redLife->Hp, c.taken) << c.part << " at " << speed;
    }
  }
}

TEST(HitResolution, BladeNeverHurtsItsOwnSide) {
  Strike s;
  GameObject& own = test::addBodyPart(s.m.engine, nullptr, "Corps", FighterSide::Blue, "pointfaible");
  Collision c;
  c.object = &own;
  c.points = {{1, 0}};
  int damageWait = s.blade->TimeCollision;
  float pushWait = s.blade->TimeReCollision;
  s.blade->onCollisionEnter(c);
  EXPECT_EQ(s.redLife->Hp, 1);
  EXPECT_EQ(s.blade->TimeCollision, damageWait);  // counters untouched
  EXPECT_EQ(s.blade->TimeReCollision, pushWait);
}

TEST(HitResolution, SecondContactWithinTheCooldownsDoesNothing) {
  Strike s;
  s.redLife->Hp = 100;
  s.hit("Bras d");
  s.m.steps(3);
  s.hit("Bras d");
  EXPECT_FLOAT_EQ(s.redLife->Hp, 94);
  // Once the damage cooldown is over but the push one is not, a touch damages and changes no counter.
  s.m.steps(3);
  ASSERT_LT(s.blade->TimeCollision, 0);
  float pushWait = s.blade->TimeReCollision;
  ASSERT_GE(pushWait, 0);
  s.hit("Tete (3)");
  EXPECT_FLOAT_EQ(s.redLife->Hp, 84);
  EXPECT_EQ(s.blade->TimeReCollision, pushWait);
  s.hit("Tete (3)");
  EXPECT_FLOAT_EQ(s.redLife->Hp, 74);  // and again: damage only
}

// Life stops at 0: with life bars off the fight goes on at 0, and blows there take nothing more.
TEST(HitResolution, LifeStopsAtZeroAndABlowAtZeroTakesNothing) {
  struct Case {
    float before, after;
  };
  for (Case c : {Case{20, 10}, Case{4, 0}, Case{0, 0}}) {
    Strike s;
    s.redLife->Hp = c.before;
    s.hit("Tete (3)");  // takes 10
    EXPECT_FLOAT_EQ(s.redLife->Hp, c.after) << "from " << c.before;
  }
}

TEST(HitResolution, WeaponClashStunsTheOwnHandAndShowsTheSparkAtTheContact) {
  Strike s;
  GameObject& redBlade = s.m.engine.create("Sword2");
  redBlade.setTag("arme");
  redBlade.setLayer(11);  // counts for the side filter like a body would; the tag decides the branch
  redBlade.setPosition({1, 0, 0});
  redBlade.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 1, 0, 0, 0});
  redBlade.add<CircleCollider2D>(0.1f);
  s.m.steps(1);
  s.swing(5);
  Collision c;
  c.object = &redBlade;
  c.body = redBlade.body();
  c.points = {{0.5f, 0.5f}};
  s.blade->onCollisionEnter(c);
  EXPECT_FLOAT_EQ(s.hand->stunBras, 25);
  GameObject& spark = s.m.object("Spark");
  EXPECT_TRUE(spark.activeSelf());
  EXPECT_EQ(spark.position().xy(), (Vec2{0.5f, 0.5f}));
  s.m.steps(1);
  // a = 80 along the unit direction from the blade to the point, times the weapon factor 5, on mass 1.
  Vec2 v = redBlade.body()->velocity();
  float expected = 80 * 5 * s.m.engine.fixedDeltaTime();
  EXPECT_NEAR(v.length(), expected, 1e-3f);
  EXPECT_NEAR(v.x, v.y, 1e-4f);
}

TEST(HitResolution, HeadPushGrowsFromPointToPointOfOneContact) {
  Strike s;
  s.swing(0);
  s.hit("Tete (3)", {{1, 0}, {0, 1}});
  s.m.steps(1);
  // a = 50 for the first point, then (50 + 150) / 3 for the second; raw offsets, head factor 15.
  float dt = s.m.engine.fixedDeltaTime();
  Vec2 v = s.velocity("Tete (3)");
  EXPECT_NEAR(v.x, 50 * 15 * dt, 1e-3f);
  EXPECT_NEAR(v.y, 200.0f / 3 * 15 * dt, 1e-3f);
}

TEST(HitResolution, LimbHitAlsoDragsTheTorsoAndGrowsWithSpeedUpToACap) {
  for (auto [speed, a] : {std::pair{0.0f, 10.0f}, {6.0f, 30.0f}, {100.0f, 40.0f}}) {
    Strike s;
    s.swing(speed);
    s.hit("Bras d");
    s.m.steps(1);
    float dt = s.m.engine.fixedDeltaTime();
    EXPECT_NEAR(s.velocity("Bras d").x, a * 13 * dt, 1e-3f) << speed;
    EXPECT_NEAR(s.velocity("Corps d").x, a * 13 * 1.5f * dt, 1e-3f) << speed;
  }
}

TEST(HitResolution, CampaignEnemyDiesLimpAndTheKillCountBringsTheNext) {
  struct Spawner : Behaviour {
    int spawned = 0;
    Spawner() { bind("SpawnEnemies", [this] { ++spawned; }); }
  };
  Strike s;
  Engine& e = s.m.engine;
  GameObject& enemy = e.create("PersoDoubles");
  enemy.setTag("Enemies");
  GameObject& limb = e.create("Bras d", &enemy);
  limb.setTag("membre");
  limb.setLayer(11);
  limb.add<Rigidbody2D>();
  auto& joints = enemy.add<ToGetAllJoints>();
  LifeBar& enemyLife = e.create("EnemyBar").add<LifeBar>();
  enemyLife.Hp = 0.3f;
  enemy.add<HealthBarEnemies>().enemiesHp = &enemyLife;
  auto& spawner = e.create("Campaign").add<Spawner>();
  s.m.gm->setMode(Mode::KillCountSurvival);
  GameManager::instance = s.m.gm;
  s.m.steps(1);
  Collision c;
  c.object = &limb;
  c.body = limb.body();
  s.blade->onCollisionEnter(c);
  EXPECT_EQ(enemyLife.Hp, 0);
  EXPECT_FALSE(joints.rigidBody.empty());  // went limp
  EXPECT_EQ(GameManager::countkills, 1);
  EXPECT_EQ(spawner.spawned, 1);
  EXPECT_FLOAT_EQ(s.redLife->Hp, 0);  // the duel bar takes its share whatever the parent, down to 0
  // Blows on the body that already lies there count no second knockout and bring no second enemy.
  for (int blow = 0; blow < 3; ++blow) {
    s.m.steps(100);  // past the blade's cooldowns
    s.blade->onCollisionEnter(c);
  }
  EXPECT_EQ(GameManager::countkills, 1);
  EXPECT_EQ(spawner.spawned, 1);
}

}  // namespace
}  // namespace qv

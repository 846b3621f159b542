#include <gtest/gtest.h>

#include "core/life_bar.h"
#include "fighter/skinad.h"
#include "engine/physics/physics.h"
#include "fighter/equilibre.h"
#include "fighter/player_direction.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// A fighter's arm part with skinad and its two torso parts; contacts are handed in directly.
struct Part {
  skinad* part = nullptr;
  GameObject* redArm = nullptr;
  skinad* redReactions = nullptr;
  GameObject* weapon = nullptr;
  test::Match m;

  Part()
      : m([this](Engine& e, GameManager&) {
          GameObject& fighter = test::addFighterRoot(e, FighterSide::Blue);
          for (const char* torso : {"Corps", "Corps 2"}) e.create(torso, &fighter).add<Equilibre>();
          part = &test::addBodyPart(e, &fighter, "Bras", FighterSide::Blue).add<skinad>();
          redArm = &test::addBodyPart(e, nullptr, "Bras d", FighterSide::Red);
          redReactions = &redArm->add<skinad>();
          redReactions->Player1 = true;
          weapon = &test::addWeaponPart(e, nullptr, "Sword2", FighterSide::Red);
        }) {
    m.steps(1);
  }

  void touch(GameObject& other, Vec2 relativeVelocity = {}) {
    Collision c;
    c.object = &other;
    c.relativeVelocity = relativeVelocity;
    part->onCollisionEnter(c);
  }
  float stun(const char* torso) { return m.object(torso).get<Equilibre>()->stun; }
};

TEST(Skinad, FourQuickBodyContactsPutThePartOutOfReachUntilTheCounterRunsOut) {
  Part p;  // its counter stands at -1 after the first step
  for (int i = 0; i < 3; ++i) p.touch(*p.redArm);
  EXPECT_EQ(p.part->object().layer(), 8);  // 59: still in reach
  p.touch(*p.redArm);
  EXPECT_EQ(p.part->object().layer(), 20);
  p.m.steps(78);
  EXPECT_EQ(p.part->object().layer(), 20);
  p.m.steps(1);
  EXPECT_EQ(p.part->object().layer(), 8);
}

// Both parts of one contact hear it, one after the other; the one heard second must not find the
// first already out of reach and let it alone turn untouchable.
TEST(Skinad, ABodyContactCountsForBothPartsWhicheverHearsItFirst) {
  Part p;
  Collision fromBlue;
  fromBlue.object = &p.part->object();
  for (int i = 0; i < 4; ++i) {
    p.touch(*p.redArm);
    p.redReactions->onCollisionEnter(fromBlue);
  }
  EXPECT_EQ(p.part->object().layer(), 20);
  EXPECT_EQ(p.redArm->layer(), 20);
  EXPECT_EQ(p.part->invincib, p.redReactions->invincib);
}

TEST(Skinad, WeaponContactStunsBothTorsoPartsByItsSpeed) {
  Part p;
  p.touch(*p.weapon, {3, 4});
  EXPECT_FLOAT_EQ(p.stun("Corps"), 115);
  EXPECT_FLOAT_EQ(p.stun("Corps 2"), 115);
  p.touch(*p.redArm, {30, 40});  // bodies do not stun
  EXPECT_FLOAT_EQ(p.stun("Corps"), 115);
}

TEST(Skinad, TorsoNamesResolveInsideTheOwnFighterFirst) {
  test::Match m([](Engine& e, GameManager&) {
    e.create("Corps d").add<Equilibre>();  // an enemy's torso with the same name, found first globally
    GameObject& red = e.create("Perso 2");
    e.create("Corps d", &red).add<Equilibre>();
    e.create("Corps 2 d", &red).add<Equilibre>();
    e.create("Bras d", &red).add<skinad>().Player1 = true;
  });
  m.steps(1);
  auto* part = m.engine.findBehaviour<skinad>();
  EXPECT_EQ(part->Corps1->parent(), m.engine.find("Perso 2"));
}

// A survival enemy's part: its controller is live until a hard hit knocks it down.
TEST(Skinad, SurvivalEnemyFallsOnlyAboveTheImpactPowerAndScoresForThePlayer) {
  test::Match m([](Engine& e, GameManager&) {
    GameObject& enemy = e.create("Enemy");
    auto& hand = enemy.add<PlayerDirection>();
    hand.AI = true;
    GameObject& arm = e.create("Bras d", &enemy);
    arm.setLayer(11);
    auto& part = arm.add<skinad>();
    part.AiPart = true;
    part.Player1 = true;
    part.FollowPlayer1 = &hand;
    part.AIAllBody = &enemy;
    part.JoueurVIe = &e.create("Fill").add<LifeBar>();
    part.BonusScore = 0.5f;
    e.create("Sword1").setTag("arme");
  });
  m.steps(1);
  auto* part = m.engine.findBehaviour<skinad>();
  Collision hit;
  hit.object = &m.object("Sword1");
  hit.relativeVelocity = {part->ImpactPower, 0};
  part->onCollisionEnter(hit);
  EXPECT_TRUE(part->FollowPlayer1->enabled());
  hit.relativeVelocity = {part->ImpactPower + 0.1f, 0};
  part->onCollisionEnter(hit);
  EXPECT_FALSE(part->FollowPlayer1->enabled());
  EXPECT_FLOAT_EQ(part->JoueurVIe->TimeRecord, 1.5f);
  part->onCollisionEnter(hit);  // already down: no second point
  EXPECT_FLOAT_EQ(part->JoueurVIe->TimeRecord, 1.5f);
  m.steps(99);
  EXPECT_TRUE(m.object("Enemy").activeSelf());
  m.steps(1);
  EXPECT_FALSE(m.object("Enemy").activeSelf());
}

}  // namespace
}  // namespace qv

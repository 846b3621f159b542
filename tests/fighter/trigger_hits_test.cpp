/*
 * Flies a limb and a weapon through a flame that stays put, to check that a trigger entry is
 * charged as one hit and that a weapon entering is ignored. The scene places both bodies outside
 * the flame, the test then gives them speed, and the outcome is read from the life bar and the
 * hand's stun once they are through.
 */
#include "fighter/trigger_hits.h"

#include <gtest/gtest.h>

#include "core/life_bar.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// A Blue flame (a trigger with its hit resolver) in empty space; a Red arm and a Red weapon drift
// through it.
TEST(TriggerHits, EachBodyEnteringTheTriggerIsOneContactAndWeaponsPassThrough) {
  // Declared before the match because its builder fills them in by reference.
  LifeBar* life = nullptr;
  PlayerDirection* hand = nullptr;
  test::Match m([&](Engine& e, GameManager&) {
    e.physics().setGravity({0, 0});
    GameObject& red = test::addFighterRoot(e, FighterSide::Red);
    GameObject& arm = test::addBodyPart(e, &red, "Bras d", FighterSide::Red, "membre");
    test::addFloatingBody(arm, {3, 0});
    GameObject& sword = test::addWeaponPart(e, &red, "Sword2", FighterSide::Red);
    // A height of 0.7 is off the arm's centre line at y = 0 but still within the flame's radius of
    // 1.
    sword.setPosition({-3, 0.7f, 0});
    sword.add<Rigidbody2D>(Rigidbody2D::Settings{.gravityScale = 0});
    sword.add<BoxCollider2D>(Vec2{0.2f, 0.2f});
    life = &e.create("Fill").add<LifeBar>();

    GameObject& blue = test::addFighterRoot(e, FighterSide::Blue);
    GameObject& bout = e.create("bout", &blue);
    hand = &bout.add<PlayerDirection>();
    GameObject& flame = test::addWeaponPart(e, &blue, "Flamme", FighterSide::Blue);
    flame.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
    flame.add<CircleCollider2D>(1.0f).setTrigger(true);
    auto& hits = flame.add<WeaponCollisionManager>();
    hits.BlueObject = true;
    hits.AutreJoueur = life;
    hits.PlayerBout = &bout;
    hits.DAMAGE = 12;
    flame.add<TriggerHits>();
  });
  life->Hp = 100;
  m.object("Bras d").body()->setVelocity({-5, 0});
  m.object("Sword2").body()->setVelocity({5, 0});
  // At 5 units a second, 60 steps of 0.02 s carry each body 6 units, from one side at 3 to the
  // other. The arm's centre spends about 20 of those steps inside, so a charge per step would take
  // far more than 6 life.
  m.steps(60);  // both cross the flame and leave it again
  EXPECT_FLOAT_EQ(life->Hp, 94) << "one limb hit: half of 12, once for the one entry";
  EXPECT_EQ(hand->stunBras, 0) << "a weapon through the flame is no clash";
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "tests/support/weapon_rig.h"
#include "weapons/scythe.h"

namespace qv {
namespace {

using test::WeaponRig;

float zoneRadius(const Scythe& scythe) { return scythe.ObjectEnvoi->get<CircleCollider2D>()->radius(); }

TEST(Scythe, TheZoneOpensWideAtTheBladeAndShrinksAsItFollowsIt) {
  WeaponRig rig(17);
  Scythe& scythe = rig.weapon<Scythe>();
  ASSERT_TRUE(scythe.ObjectEnvoi);
  EXPECT_EQ(scythe.ObjectEnvoi->parent(), rig.pools) << "the zone lives in the side's pool";
  EXPECT_FALSE(scythe.ObjectEnvoi->activeSelf());
  rig.m.steps(120);
  rig.flick({0.25f, 0});
  EXPECT_TRUE(scythe.ObjectEnvoi->activeSelf());
  EXPECT_NEAR(zoneRadius(scythe), 15 - 0.16f, 1e-4f) << "the launch step shrinks it once";
  EXPECT_EQ(scythe.status().loose, 1);
  scythe.rb->setVelocity({3, 0});
  rig.m.steps(10);
  EXPECT_NEAR(zoneRadius(scythe), 15 - 11 * 0.16f, 1e-3f);
  EXPECT_NEAR((scythe.ObjectEnvoi->position().xy() - scythe.object().position().xy()).length(), 0, 0.1f);
}

// The zone's own timer switches it off while its radius is still above zero, and a zone that is
// off neither shrinks nor moves; the next power hit opens the same zone at full size again.
TEST(Scythe, TheZoneEndsBeforeItsRadiusReachesZeroAndIsReusedByTheNextPowerHit) {
  WeaponRig rig(17);
  Scythe& scythe = rig.weapon<Scythe>();
  GameObject& zone = *scythe.ObjectEnvoi;
  rig.m.steps(120);
  rig.flick({0.25f, 0});
  float smallest = zoneRadius(scythe);
  while (scythe.Cooldown > 0) {
    rig.m.steps(1);
    smallest = std::min(smallest, zoneRadius(scythe));
    if (scythe.Cooldown >= Scythe::kShrinkUntil) continue;
    ASSERT_FALSE(zone.activeSelf()) << "still on when the shrinking ends";
  }
  EXPECT_GT(smallest, 0);
  EXPECT_LE(zone.get<DestroyerManager>()->timeToDesactive, 93) << "15 / 0.16 steps would pass zero";
  rig.m.steps(1);
  rig.flick({-0.25f, 0});
  EXPECT_EQ(scythe.Cooldown, Scythe::kCooldown);
  EXPECT_TRUE(zone.activeSelf());
  EXPECT_NEAR(zoneRadius(scythe), 15 - 0.16f, 1e-4f);
}

// For 50 steps the fighter is translucent and on the layer that passes through fighters; its weapon
// parts, tagged "arme", keep their look and layer. Then it comes back on its side's body layer.
TEST(Scythe, TheFighterTurnsTranslucentAndUntouchableFor50StepsButNotItsWeapon) {
  struct Case {
    FighterSide side;
    bool twoPlayerSurvival;
    int back;
  };
  for (const Case& c : {Case{FighterSide::Blue, false, layer::kBlueBody}, Case{FighterSide::Red, false, layer::kRedBody},
                        Case{FighterSide::Red, true, layer::kBlueBody}}) {
    SCOPED_TRACE(testing::Message() << (c.side == FighterSide::Red ? "red" : "blue") << " " << c.twoPlayerSurvival);
    WeaponRig rig(17, c.side);
    if (c.twoPlayerSurvival) rig.m.gm->setMode(Mode::TwoPlayerTerrainSurvival);
    Scythe& scythe = rig.weapon<Scythe>();
    GameObject& hand = *rig.root->findInChildren(fighterNames(c.side).hand);
    auto& skin = hand.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{0.3f, 0.3f}, Color{0.2f, 0.4f, 1, 1});
    auto& blade = *scythe.object().findInChildren("Lame")->get<SpriteRenderer>();
    int bladeLayer = blade.object().layer();
    rig.m.steps(120);
    rig.flick({0.25f, 0});
    EXPECT_FLOAT_EQ(skin.color().a, 0.35f);
    EXPECT_FLOAT_EQ(skin.color().b, 1) << "the colour stays";
    EXPECT_EQ(hand.layer(), layer::kGhost);
    EXPECT_FLOAT_EQ(blade.color().a, 1);
    EXPECT_EQ(blade.object().layer(), bladeLayer);
    rig.m.steps(49);  // the launch step and 49 more
    EXPECT_EQ(hand.layer(), layer::kGhost);
    rig.m.steps(1);
    EXPECT_EQ(scythe.Cooldown, Scythe::kSolidAgain);
    EXPECT_FLOAT_EQ(skin.color().a, 1);
    EXPECT_EQ(hand.layer(), c.back);
  }
}

}  // namespace
}  // namespace qv

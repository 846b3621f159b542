#include <gtest/gtest.h>

#include "core/health_bar_enemies.h"
#include "core/life_bar.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "fighter/player_direction.h"
#include "tests/support/sound_log.h"
#include "tests/support/transfer_rig.h"
#include "weapons/electricity.h"
#include "weapons/telepoter_manager.h"

namespace qv {
namespace {

using test::TransferRig;

struct FenceRig : TransferRig {
  test::SoundLog sounds;
  electricity* fence = nullptr;

  FenceRig() {
    GameObject& effects = m.engine.create("SoundEffect");
    GameObject& zone = m.engine.create("Electric Fence");
    fence = &zone.add<electricity>();
    fence->source = &effects.add<AudioSource>();
    m.steps(1);
  }
  void enter(GameObject& part) { fence->onTriggerEnter(*part.get<Collider2D>()); }
};

TEST(Electricity, AFighterTouchingTheZoneLosesItsCollidersForGoodAndFreezes) {
  FenceRig rig;
  rig.torso->add<TelepoterManager>();
  rig.enter(*rig.shin);
  EXPECT_EQ(rig.fence->ParentStick.get(), rig.root);
  for (GameObject* part : {rig.torso, rig.thigh, rig.shin}) EXPECT_FALSE(part->get<Collider2D>()->enabled());
  EXPECT_EQ(rig.shin->body()->constraints(), freeze::kRotation);
  EXPECT_EQ(rig.torso->body()->constraints(), freeze::kNone) << "marked bodies keep their rotation";
  EXPECT_FALSE(rig.shin->get<Pied>()->haut);
  EXPECT_EQ(rig.sounds.count("zap"), 2);  // once for each frozen body, all at once
  rig.m.steps(200);
  EXPECT_FALSE(rig.thigh->get<Collider2D>()->enabled());
}

// Falling through everything would keep it out of every rule of the fight: the fence knocks it out.
TEST(Electricity, AFighterStruckIsKnockedOutNotLeftFallingForever) {
  FenceRig rig;
  auto& life = rig.m.engine.create("Bar").add<LifeBar>();
  life.Hp = 0.8f;
  auto* link = rig.root->get<HealthBarEnemies>();
  if (!link) link = &rig.root->add<HealthBarEnemies>();
  link->enemiesHp = &life;
  GameObject& hand = rig.m.engine.create("bout2", rig.root);
  hand.add<Rigidbody2D>();
  auto& controller = hand.add<PlayerDirection>();
  rig.enter(*rig.shin);
  EXPECT_EQ(life.Hp, 0);
  // Its hand steers no more, so it falls with the rest instead of holding the fighter in the world.
  EXPECT_FALSE(controller.enabled());
}

TEST(Electricity, AMarkedPartEnteringLeavesItsOwnersCollidersOn) {
  FenceRig rig;
  rig.thigh->add<TelepoterManager>();
  rig.enter(*rig.thigh);
  EXPECT_TRUE(rig.torso->get<Collider2D>()->enabled());
  EXPECT_EQ(rig.torso->body()->constraints(), freeze::kRotation);
  EXPECT_EQ(rig.thigh->body()->constraints(), freeze::kNone);
}

}  // namespace
}  // namespace qv

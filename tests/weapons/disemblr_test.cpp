/*
 * Checks whom an electrified part shocks, what the shock does to the bodies and how it ends.
 * ShockRig adds such a part to the small jointed fighter, and touch() hands one of the fighter's
 * colliders straight to the trigger handler, so nothing has to move into contact. A shock reaches
 * the whole fighter, adds a rotation freeze to its unmarked bodies and blocks further shocks until
 * it has worn off.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "tests/support/sound_log.h"
#include "tests/support/transfer_rig.h"
#include "weapons/disemblr.h"
#include "weapons/telepoter_manager.h"

namespace qv {
namespace {

using test::TransferRig;

// An electrified part of one side beside the small fighter of a side.
struct ShockRig : TransferRig {
  test::SoundLog sounds;
  disemblr* shock = nullptr;
  GameObject* look = nullptr;

  // The sound source, the layer and EffetLier are all in place before the first step runs, so the
  // part's start-up finds them ready.
  ShockRig(int partLayer, FighterSide fighter) : TransferRig(fighter) {
    m.engine.create("SoundEffect").add<AudioSource>();
    GameObject& part = m.engine.create("Lightning");
    part.setLayer(partLayer);
    look = &m.engine.create("Sparks", &part);
    look->setActive(false);
    shock = &part.add<disemblr>();
    shock->EffetLier = look;
    m.steps(1);
  }
  void touch(GameObject& bodyPart) { shock->onTriggerEnter(*bodyPart.get<Collider2D>()); }
};

TEST(Disemblr, ShocksOnlyTheOtherSidesFighter) {
  struct Case {
    int partLayer;
    FighterSide fighter;
    bool shocks;
  };
  for (Case c : {Case{layer::kBlueWeapon, FighterSide::Red, true}, Case{layer::kBlueWeapon, FighterSide::Blue, false},
                 Case{layer::kRedWeapon, FighterSide::Blue, true}, Case{layer::kRedWeapon, FighterSide::Red, false}}) {
    ShockRig rig(c.partLayer, c.fighter);
    // Only the shin is touched, yet the torso is checked too: the freeze must spread over the
    // fighter.
    rig.touch(*rig.shin);
    int expected = c.shocks ? freeze::kRotation : freeze::kNone;
    EXPECT_EQ(rig.torso->body()->constraints(), expected) << "part layer " << c.partLayer;
    EXPECT_EQ(rig.shin->body()->constraints(), expected) << "part layer " << c.partLayer;
    EXPECT_EQ(rig.shock->Eletric, c.shocks);
    EXPECT_EQ(rig.look->activeSelf(), c.shocks);
    EXPECT_EQ(rig.sounds.count("zap"), c.shocks ? 1 : 0);
  }
}

TEST(Disemblr, OneShockAtATimeThenTheRotationsAreFreeAgainAfterOneAndAHalfSeconds) {
  ShockRig rig(layer::kBlueWeapon, FighterSide::Red);
  rig.thigh->body()->setConstraints(freeze::kPositionX);  // set by something else, kept through the shock
  rig.torso->add<TelepoterManager>();                      // marked: never stiffened
  rig.touch(*rig.shin);
  EXPECT_EQ(rig.thigh->body()->constraints(), freeze::kPositionX | freeze::kRotation);
  EXPECT_EQ(rig.torso->body()->constraints(), freeze::kNone);
  // The first shock is still running, so this touch must be ignored and the zap count stay at 1.
  rig.touch(*rig.torso);
  EXPECT_EQ(rig.sounds.count("zap"), 1);

  // At 0.02 s a step, 1.5 s is 75 steps: the shock still holds after 74 and is over after 76, with
  // the boundary step itself left unchecked.
  rig.m.steps(74);
  EXPECT_TRUE(rig.shock->Eletric);
  EXPECT_EQ(rig.shin->body()->constraints(), freeze::kRotation);
  rig.m.steps(2);
  EXPECT_FALSE(rig.shock->Eletric);
  EXPECT_EQ(rig.shin->body()->constraints(), freeze::kNone);
  // Only the rotation bit is taken away. Clearing all constraints would also lose the position
  // freeze that was there before the shock.
  EXPECT_EQ(rig.thigh->body()->constraints(), freeze::kPositionX);

  rig.touch(*rig.shin);  // and it can shock again
  EXPECT_EQ(rig.sounds.count("zap"), 2);
}

}  // namespace
}  // namespace qv

/*
 * Calls a laser's collision handler by hand with surfaces on different layers and counts the clips
 * that a sound log records.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "engine/scene/audio_source.h"
#include "tests/support/match.h"
#include "tests/support/sound_log.h"
#include "weapons/rebond_laser.h"

namespace qv {
namespace {

TEST(RebondLaser, PingsOnTheGroundAndOnBounceSurfacesOnly) {
  test::SoundLog sounds;
  rebondLaser* laser = nullptr;
  test::Match m([&](Engine& e, GameManager&) {
    e.create("SoundEffect").add<AudioSource>();
    laser = &e.create("Laser").add<rebondLaser>();
  });
  m.steps(1);
  for (int touched : {layer::kGround, layer::kAnchors, layer::kRedBody, layer::kDefault, layer::kGround}) {
    GameObject& other = m.engine.create("Surface");
    other.setLayer(touched);
    Collision contact;
    contact.object = &other;
    laser->onCollisionEnter(contact);
  }
  // Five contacts, ground among them twice, give three pings; the total below shows that no other
  // clip played.
  EXPECT_EQ(sounds.count("ping"), 3);
  EXPECT_EQ(sounds.played.size(), 3u);
}

}  // namespace
}  // namespace qv

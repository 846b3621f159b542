/*
 * Places two trains at chosen distances from a station at the origin and reads the colours of its
 * two alarms. Each alarm follows its own train, red within 80 on either side and green beyond. A
 * frame of zero length is enough to refresh them.
 */
#include "modes/gare_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "props_rig.h"

namespace qv {
namespace {

TEST(GareManager, AnAlarmIsRedWhileItsTrainIsWithinEightyIncludingEighty) {
  test::PropScene s([](Engine& e) {
    auto& alarms = e.create("Station").add<GareManager>();
    alarms.Train1 = &e.create("Train1");
    alarms.Train2 = &e.create("Train2");
    alarms.AlarmeHaut = &e.create("Haut");
    alarms.AlarmeBas = &e.create("Bas");
    alarms.AlarmeHaut->add<SpriteRenderer>();
    alarms.AlarmeBas->add<SpriteRenderer>();
  });
  const Color red{1, 0, 0, 0.3f}, green{0, 0.2f, 0, 0.3f};
  for (float x : {-80.0f, 0.0f, 80.0f, 80.5f, -200.0f}) {
    s.object("Train1").setPosition({x, 0, 0});
    // Parking the second train out of range shows that the first one's approach leaves the other
    // alarm green.
    s.object("Train2").setPosition({200, 0, 0});
    s.engine.runFrame(0);
    EXPECT_EQ(s.object("Haut").get<SpriteRenderer>()->color(), std::abs(x) <= 80 ? red : green) << x;
    EXPECT_EQ(s.object("Bas").get<SpriteRenderer>()->color(), green);
  }
}

}  // namespace
}  // namespace qv

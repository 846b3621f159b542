/*
 * Runs a meteor spawner in a small scene and counts how many of its pooled meteors are active, to
 * check its switch, its drop range and an exhausted pool.
 */
#include "weapons/meteore_apparition.h"

#include <gtest/gtest.h>

#include "tests/modes/props_rig.h"

namespace qv {
namespace {

// A spawner at x 10 with a pool of two plain meteors that never land (they have no body).
struct Shower {
  test::PropScene s{[](Engine& e) {
    GameObject& o = e.create("Spawner");
    o.setPosition({10, 0, 0});
    auto& shower = o.add<MeteoreApparition>();
    shower.bloc = [](Engine& engine, GameObject* parent) -> GameObject& { return engine.create("Meteor", parent); };
    shower.pooledAmount = 2;
    shower.fireTime = 0.2f;  // every ten steps
    shower.MinPosition = -5;
    shower.MaxPosition = 5;
  }};
  // Must stay declared after the scene, because members are initialised in that order and this one
  // looks the spawner up in it.
  MeteoreApparition& shower = *s.object("Spawner").get<MeteoreApparition>();
  int out() const {
    int n = 0;
    for (const Ref<GameObject>& m : shower.blocs) n += m->activeSelf();
    return n;
  }
};

TEST(MeteoreApparition, DropsOnlyWhileEnabledHighAboveItsRangeAndSkipsWhenThePoolIsOut) {
  Shower r;
  ASSERT_EQ(r.shower.blocs.size(), 2u);
  r.s.steps(40);
  EXPECT_EQ(r.out(), 0) << "off until enabled";
  r.shower.Enable = true;
  // Six steps are less than one period of ten, so no second drop can fall in them.
  r.s.steps(6);
  ASSERT_EQ(r.out(), 1) << "one drop each fireTime";
  for (const Ref<GameObject>& m : r.shower.blocs) {
    if (!m->activeSelf()) continue;
    EXPECT_EQ(m->position().y, MeteoreApparition::kHeight);
    EXPECT_GE(m->position().x, 5);
    EXPECT_LE(m->position().x, 15) << "about the spawner's own x";
  }
  r.s.steps(40);
  EXPECT_EQ(r.out(), 2) << "a drop with every meteor out is skipped";
  // Frees one meteor, so a drop would be possible again and the count of 1 shows that the switch
  // alone prevents it.
  r.shower.blocs.front()->setActive(false);
  r.shower.Enable = false;
  r.s.steps(40);
  EXPECT_EQ(r.out(), 1) << "none dropped once disabled";
}

}  // namespace
}  // namespace qv

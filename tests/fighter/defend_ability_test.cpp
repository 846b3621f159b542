/*
 * Checks a raised shield through its two components: DefendAbility grows it and takes the hits,
 * DestroyerManager counts its steps and switches it off. The fixture builds the shield switched
 * off, so growth and life begin when a test activates it. Hits go straight to the collision
 * handler, with no physics contact.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/object.h"
#include "fighter/defend_ability.h"
#include "fighter/destroyer_manager.h"

namespace qv {
namespace {

struct Shield {
  Engine engine;
  GameObject* shield = nullptr;
  GameObject* blade = nullptr;
  Shield() {
    engine.addScene("s", [&](Engine& e) {
      shield = &e.create("Shield");
      auto& size = shield->add<DefendAbility>();
      size.sizeMax = 2;
      size.growFactor = 0.5f;
      shield->add<DestroyerManager>().timeToDesactive = 10;
      shield->setActive(false);
      blade = &e.create("Blade");
      blade->setTag("arme");
    });
    engine.loadScene(0);
    // The builder sets shield and blade, so neither may be used before the scene has loaded.
    engine.runFrame(0);
  }
  DefendAbility& size() { return *shield->get<DefendAbility>(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  void hit(const char* tag) {
    blade->setTag(tag);
    Collision c;
    c.object = blade;
    size().onCollisionEnter(c);
  }
};

TEST(Shield, ItGrowsToItsSizeAndAWeaponOnlyWearsItOnceFullyGrown) {
  Shield s;
  s.shield->setActive(true);
  s.steps(1);
  EXPECT_FLOAT_EQ(s.size().size, 0.5f);
  s.hit("arme");
  EXPECT_FLOAT_EQ(s.size().size, 0.5f) << "not grown yet: the weapon passes";
  // With the first step this makes four: 4 * 0.5 reaches the maximum of 2, and from here a weapon
  // counts.
  s.steps(3);
  EXPECT_FLOAT_EQ(s.size().size, 2);
  EXPECT_TRUE(s.size().reachMaxSize);
  EXPECT_FLOAT_EQ(s.shield->localScale().x, 2);
  s.hit("Untagged");
  EXPECT_FLOAT_EQ(s.size().size, 2);
  s.hit("arme");
  EXPECT_FLOAT_EQ(s.size().size, 1);
  EXPECT_FLOAT_EQ(s.shield->localScale().y, 1);
  s.steps(5);
  EXPECT_FLOAT_EQ(s.size().size, 1) << "a hit stops the growth for good";
}

TEST(Shield, ItSwitchesItselfOffAfterItsLifeAndStartsAfreshWhenRaisedAgain) {
  Shield s;
  s.shield->setActive(true);
  s.steps(9);
  EXPECT_TRUE(s.shield->activeSelf());
  s.steps(1);
  EXPECT_FALSE(s.shield->activeSelf());
  s.shield->setActive(true);
  EXPECT_EQ(s.shield->get<DestroyerManager>()->time, 0);
  EXPECT_FALSE(s.size().reachMaxSize);
  EXPECT_FALSE(s.size().attackedShield);
  // Nine steps again, one short of the life of 10. A count carried over from the first raising
  // would have ended it sooner.
  s.steps(9);
  EXPECT_TRUE(s.shield->activeSelf());
}

}  // namespace
}  // namespace qv

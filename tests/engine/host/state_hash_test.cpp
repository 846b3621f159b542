/*
 * Builds the same small falling-box scene again and again and compares hex digests of its engine
 * state: two runs must agree at each step, and one small change must alter the digest. The game's
 * random generator is shared by all the scenes and counts as part of that state, so building a
 * scene also reseeds it.
 */
#include "engine/host/state_hash.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"

namespace qv {
namespace {

// A box falling on a ground, built the same way every time.
struct Drop {
  Engine engine;
  // Reseeding here gives each scene the same random stream, even after an earlier case has drawn
  // from the shared generator.
  explicit Drop(uint64_t seed = 5) {
    gameRandom().reseed(seed);
    engine.addScene("drop", [](Engine& e) {
      e.physics().setGravity({0, -10});
      GameObject& ground = e.create("Ground");
      ground.add<BoxCollider2D>(Vec2{20, 1});
      GameObject& box = e.create("Box");
      box.setPosition({0.3f, 4, 0});
      box.add<Rigidbody2D>();
      box.add<BoxCollider2D>(Vec2{1, 1});
    });
    engine.loadScene(0);
    // A zero-length frame carries out the load requested above, so the box can be found before the
    // first step.
    engine.runFrame(0);
  }
  std::string hash() const {
    StateHash h;
    hashEngineState(engine, h);
    return h.hex();
  }
  Rigidbody2D& box() { return *engine.find("Box")->body(); }
};

TEST(StateHash, BytesAndStringsAreExact) {
  StateHash a, b, zero, negativeZero;
  // Both sequences join to the bytes "abc", so the digest must also depend on where each string
  // ends.
  a.add(std::string_view("ab"));
  a.add(std::string_view("c"));
  b.add(std::string_view("a"));
  b.add(std::string_view("bc"));
  EXPECT_NE(a.hex(), b.hex());
  // The two zeros compare equal as floats and differ only in the sign bit, so a hash of values
  // instead of bits would miss this.
  zero.add(0.0f);
  negativeZero.add(-0.0f);
  EXPECT_NE(zero.hex(), negativeZero.hex());
  EXPECT_EQ(StateHash().hex().size(), 16u);
}

TEST(StateHash, TwoRunsOfTheSameSceneAgreeStepByStep) {
  Drop a, b;
  // The box's underside starts 3 units above the ground's top. Under gravity 10 it lands after
  // about 0.77 s, near step 39 at 0.02 s a step, so 80 steps cover both fall and contact.
  for (int i = 0; i < 80; ++i) {
    ASSERT_EQ(a.hash(), b.hash()) << "at step " << i;
    a.engine.step();
    b.engine.step();
  }
}

TEST(StateHash, EveryPartOfTheStateShowsInTheHash) {
  struct Case {
    const char* what;
    std::function<void(Drop&)> change;
  };
  const Case cases[] = {
      {"velocity", [](Drop& d) { d.box().setVelocity({0, 1e-6f}); }},
      {"spin", [](Drop& d) { d.box().setAngularVelocity(0.001f); }},
      {"pose", [](Drop& d) { d.box().setRotation(0.01f); }},
      {"active flag", [](Drop& d) { d.engine.find("Ground")->setActive(false); }},
      {"scale of an object without a body", [](Drop& d) { d.engine.find("Ground")->setLocalScale({2, 1, 1}); }},
      {"game generator", [](Drop&) { gameRandom().next(); }},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case keeps one change from hiding behind another.
    Drop d;
    for (int i = 0; i < 10; ++i) d.engine.step();
    std::string before = d.hash();
    c.change(d);
    EXPECT_NE(d.hash(), before) << c.what;
  }
}

TEST(StateHash, HashingLeavesTheGameGeneratorAlone) {
  Drop d;
  // The copy holds the generator's position before hashing; the next draws match only if hashing
  // drew nothing.
  Random before = gameRandom();
  d.hash();
  EXPECT_EQ(before.next(), gameRandom().next());
}

}  // namespace
}  // namespace qv

/*
 * Pins down when the engine calls behaviours and when its requests take effect. Scenes are
 * registered, requested with loadScene and built by the next runFrame; a frame of zero time
 * therefore serves as plain setup, and step then advances the game by hand. Activation changes
 * call back at once, while destroying objects and loading scenes wait for a safe point. Most tests
 * clear a shared log after setup and compare its exact order, so an extra callback fails as surely
 * as a missing one.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "test_support.h"

namespace qv {
namespace {

using test::Recorder;
using Log = std::vector<std::string>;

TEST(Lifecycle, FirstActivationThenStepsThenDeactivateAndDestroy) {
  Engine engine;
  Log log;
  engine.addScene("s", [&](Engine& e) { e.create("A").add<Recorder>(&log).logSteps = true; });
  engine.loadScene(0);
  engine.runFrame(0.02);  // loads, one step, one frame
  GameObject* a = engine.find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(log, (Log{"A:awake", "A:enable", "A:start", "A:step"}));

  log.clear();
  a->setActive(false);
  // Both switches call back before they return, so the log is complete without a step. Awake and
  // start belong to the first activation and are not repeated.
  a->setActive(true);
  EXPECT_EQ(log, (Log{"A:disable", "A:enable"}));  // no second creation or start

  log.clear();
  // The Ref turns false once the object is gone, whereas the raw pointer would dangle and must not
  // be used after the step.
  Ref<GameObject> ref(a);
  engine.destroy(a);
  EXPECT_TRUE(ref);  // deferred to the end of the step
  engine.step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(log, (Log{"A:disable", "A:destroy"}));  // the doomed object got no step
  EXPECT_EQ(engine.find("A"), nullptr);
}

TEST(Lifecycle, SeveralDestroysInOneStepEachRunTheirCallbacks) {
  Engine engine;
  Log log;
  engine.addScene("s", [&](Engine& e) {
    for (const char* name : {"A", "B"}) e.create(name).add<Recorder>(&log);
    GameObject& c = e.create("C");
    c.add<Recorder>(&log);
    e.create("Child", &c).add<Recorder>(&log);
  });
  engine.loadScene(0);
  engine.runFrame(0);
  log.clear();
  GameObject* c = engine.findAll("C").front();
  engine.destroy(engine.find("A"));
  engine.destroy(engine.find("B"));
  engine.destroy(c);
  engine.destroy(c);  // twice is harmless
  engine.step();
  // Requests are carried out in the order they were made. Within one tree, every disable comes
  // before the first destroy, parent ahead of child, so C and Child are both still there while
  // they are being disabled.
  EXPECT_EQ(log, (Log{"A:disable", "A:destroy", "B:disable", "B:destroy", "C:disable", "Child:disable", "C:destroy",
                       "Child:destroy"}));
  EXPECT_TRUE(engine.findAll("A").empty());
  EXPECT_TRUE(engine.findAll("Child").empty());
}

TEST(Lifecycle, StepOrderIsDeclaredOrderThenCreationOrder) {
  Engine engine;
  Log log;
  engine.addScene("s", [&](Engine& e) {
    // The number is the execution order, and lower runs first. The objects are created out of that
    // order on purpose; "legs" and "legs2" tie at 300 and fall back to creation order.
    e.create("camera").add<Recorder>(&log, 1000).logSteps = true;
    e.create("legs").add<Recorder>(&log, 300).logSteps = true;
    e.create("stick").add<Recorder>(&log, 100).logSteps = true;
    e.create("legs2").add<Recorder>(&log, 300).logSteps = true;
  });
  engine.loadScene(0);
  engine.runFrame(0.0);
  log.clear();
  engine.step();
  EXPECT_EQ(log, (Log{"stick:step", "legs:step", "legs2:step", "camera:step"}));
}

TEST(Lifecycle, InactiveObjectsWaitAndChildrenFollowTheirAncestors) {
  Engine engine;
  Log log;
  engine.addScene("s", [&](Engine& e) {
    GameObject& parent = e.create("P");
    // The parent is switched off before the child exists, so the child never has an active moment
    // in which awake could run.
    parent.setActive(false);
    e.create("C", &parent).add<Recorder>(&log);
  });
  engine.loadScene(0);
  engine.runFrame(0.02);
  EXPECT_TRUE(log.empty());  // nothing runs under an inactive ancestor
  GameObject* c = engine.findAll("C").front();
  c->get<Recorder>()->setEnabled(false);
  c->get<Recorder>()->setEnabled(true);
  EXPECT_TRUE(log.empty());  // enabling a behaviour of an inactive object calls nothing yet
  // find skips an object whose ancestor is inactive, even if its own flag is on; findAll still
  // returns it.
  EXPECT_EQ(engine.find("C"), nullptr);
  EXPECT_EQ(engine.findAll("C").size(), 1u);

  engine.findAll("P").front()->setActive(true);
  // Awake and enable, held back until now, run inside setActive. Start waits for the next step.
  EXPECT_EQ(log, (Log{"C:awake", "C:enable"}));
  engine.step();
  EXPECT_EQ(log.back(), "C:start");
  log.clear();
  engine.find("P")->setActive(false);
  EXPECT_EQ(log, (Log{"C:disable"}));  // an ancestor's deactivation reaches it
}

TEST(Lifecycle, SpawnRunsCreationAndEnableInsideTheCall) {
  Engine engine;
  Log log;
  engine.addScene("s", [](Engine&) {});
  engine.loadScene(0);
  engine.runFrame(0);
  // A template builds its objects under the given parent and returns the root, which spawn then
  // places.
  Template tmpl = [&](Engine& e, GameObject* parent) -> GameObject& {
    GameObject& root = e.create("Copy", parent);
    GameObject& part = e.create("Part", &root);
    part.add<Recorder>(&log);
    return root;
  };
  GameObject& copy = engine.spawn(tmpl, {3, 4, 0}, 90);
  // Both callbacks have run by the time spawn returns, but start has not: it comes with the next
  // step.
  EXPECT_EQ(log, (Log{"Part:awake", "Part:enable"}));
  // The part has no offset of its own, so it sits at the root's position, x = 3.
  EXPECT_NEAR(copy.findInChildren("Part")->position().x, 3, 1e-5);
  EXPECT_NEAR(copy.rotation(), 90, 1e-4);
  engine.step();
  EXPECT_EQ(log.back(), "Part:start");
}

TEST(Lifecycle, DeactivatedEarlierInAStepGetsNoStep) {
  struct Killer : Behaviour {
    Ref<GameObject> victim;
    // This very low order puts the killer ahead of its victim within the step, although the victim
    // was created first.
    int executionOrder() const override { return -1000; }
    void fixedUpdate() override { victim->setActive(false); }
  };
  Engine engine;
  Log log;
  engine.addScene("s", [&](Engine& e) {
    GameObject& v = e.create("V");
    v.add<Recorder>(&log).logSteps = true;
    e.create("K").add<Killer>().victim = &v;
  });
  engine.loadScene(0);
  engine.runFrame(0);
  log.clear();
  engine.step();
  // The victim is disabled before its turn comes, so no "V:step" follows: activity is checked as
  // each behaviour is reached, not once at the start of the step.
  EXPECT_EQ(log, (Log{"V:disable"}));
}

TEST(Lifecycle, ANullReferenceInACallbackIsLoggedAndTheGameGoesOn) {
  struct Careless : Behaviour {
    Ref<GameObject> missing;
    int steps = 0;
    void fixedUpdate() override {
      // Counting before the null reference is used records each call, including those that fail.
      ++steps;
      missing->setActive(false);
    }
  };
  test::LogCapture capture;
  Engine engine;
  engine.addScene("s", [](Engine& e) { e.create("X").add<Careless>(); });
  engine.loadScene(0);
  engine.runFrame(0.04);
  // 0.04 s makes two steps of 0.02 s. A count of 2 shows that the first failure neither ended the
  // frame nor switched the behaviour off.
  EXPECT_EQ(engine.find("X")->get<Careless>()->steps, 2);
  EXPECT_TRUE(capture.contains("X Behaviour.fixedUpdate: null reference"));
}

TEST(Lookups, FindIsActiveOnlyAndOrderedBySceneThenCreation) {
  Engine engine;
  engine.addScene("s", [](Engine& e) {
    e.create("Corps").setTag("first");
    e.create("Corps").setTag("second");
  });
  engine.loadScene(0);
  engine.runFrame(0);
  EXPECT_EQ(engine.find("Corps")->tag(), "first");
  engine.find("Corps")->setActive(false);
  // With the first match inactive, find moves on to the next one in creation order, while findAll
  // below still lists both.
  EXPECT_EQ(engine.find("Corps")->tag(), "second");
  auto all = engine.findAll("Corps");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->tag(), "first");
  EXPECT_EQ(engine.find("Nobody"), nullptr);
  all[1]->setName("Renamed");
  // The first "Corps" is still inactive and the second now has another name, so nothing is left to
  // find. Renaming takes effect in lookups at once.
  EXPECT_EQ(engine.find("Corps"), nullptr);
  EXPECT_EQ(engine.find("Renamed"), all[1]);
}

TEST(Lookups, MessagesReachEveryBehaviourWithTheMethod) {
  Engine engine;
  Log log;
  engine.addScene("s", [&](Engine& e) {
    GameObject& o = e.create("O");
    o.add<Recorder>(&log);
    o.add<Recorder>(&log);
  });
  engine.loadScene(0);
  engine.runFrame(0);
  log.clear();
  // The result is the number of behaviours that handled the message. Two of the same type on one
  // object each count, and an unknown message gives 0 without an error.
  EXPECT_EQ(engine.find("O")->sendMessage("ping"), 2);
  EXPECT_EQ(log, (Log{"O:ping", "O:ping"}));
  EXPECT_EQ(engine.find("O")->sendMessage("nothing"), 0);
}

TEST(Transform, HierarchyComposesAndWorldWritesKeepChildren) {
  Engine engine;
  engine.addScene("s", [](Engine& e) {
    GameObject& p = e.create("P");
    p.setLocalPosition({10, 0, 0});
    p.setLocalRotation(90);
    p.setLocalScale({2, 2, 1});
    e.create("C", &p).setLocalPosition({1, 0, 0});
  });
  engine.loadScene(0);
  engine.runFrame(0);
  GameObject* c = engine.find("C");
  // The local point (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
  // the parent's (10, 0), giving (10, 2).
  EXPECT_NEAR(c->position().x, 10, 1e-5);
  EXPECT_NEAR(c->position().y, 2, 1e-5);
  EXPECT_NEAR(c->rotation(), 90, 1e-4);
  c->setPosition({10, 4, 0});
  // A world write is converted back through the parent: (10, 4) less (10, 0) is (0, 4), turned
  // back by 90 degrees it is (4, 0), and halved by the scale it is (2, 0).
  EXPECT_NEAR(c->localPosition().x, 2, 1e-5);
  c->setParent(nullptr);  // keeps the world pose
  EXPECT_NEAR(c->position().y, 4, 1e-5);
  EXPECT_NEAR(c->rotation(), 90, 1e-4);
  // A full turn reads as the same wrapped angle, and the quaternion z follows it.
  c->setRotation(370);
  EXPECT_NEAR(c->rotation(), 10, 1e-4);
  // A turn about z has a quaternion z of the sine of half the angle, here 5 of the 10 degrees.
  EXPECT_NEAR(c->orientationZ(), std::sin(5.0f / kDegPerRad), 1e-6);
}

TEST(Scenes, LoadIsDeferredAndKeepsOnlyPersistentObjects) {
  struct Loader : Behaviour {
    // The load is requested from inside a step, by a behaviour that the load itself will remove;
    // deferring it lets this call return first.
    void fixedUpdate() override { engine().loadScene("second"); }
  };
  Engine engine;
  Ref<GameObject> keeper, dropped;
  Ref<Loader> loader;
  engine.addScene("first", [&](Engine& e) {
    GameObject& k = e.create("Keeper");
    e.create("KeeperChild", &k);
    // Marking the root is enough: its child is kept with it.
    e.markPersistent(k);
    keeper = &k;
    dropped = &e.create("Dropped");
    loader = &dropped->add<Loader>();
  });
  engine.addScene("second", [&](Engine& e) { e.create("New"); });
  engine.loadScene(0);
  // One step makes the request, and the same frame finishes the change of scene, so the new
  // objects can be found straight afterwards.
  engine.runFrame(0.02);
  EXPECT_EQ(engine.activeSceneName(), "second");
  EXPECT_FALSE(dropped);
  EXPECT_FALSE(loader);
  EXPECT_TRUE(keeper);
  EXPECT_NE(engine.find("KeeperChild"), nullptr);
  EXPECT_NE(engine.find("New"), nullptr);
  EXPECT_EQ(engine.activeSceneIndex(), 1);
  test::LogCapture log;
  // An unknown name or index is refused with false and a log entry.
  EXPECT_FALSE(engine.loadScene("nowhere"));
  EXPECT_FALSE(engine.loadScene(7));
  EXPECT_TRUE(log.contains("no scene named nowhere"));
  EXPECT_TRUE(log.contains("no scene with build index 7"));
}

}  // namespace
}  // namespace qv

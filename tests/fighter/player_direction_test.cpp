/*
 * Steers one PlayerDirection by writing stick vectors and contact time straight into its objects,
 * then reads the hand, torso, shield, bar and played clips after a counted number of steps. Hand
 * builds the scene and leaves out gravity and drag, so distances and speeds come out as plain
 * sums. Contact time has to be renewed before each step for a test that needs ground, which
 * grounded() does; a bare engine.step() lets it lapse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/test_support.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sound_output.h"
#include "engine/scene/sprite.h"
#include "fighter/defend_ability.h"
#include "fighter/destroyer_manager.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"

namespace qv {
namespace {

// Records clip names in the order they are played, so a test can check both which ability fired
// and how many times.
struct Sounds : SoundOutput {
  std::vector<std::string> played;
  void playOnce(std::string_view clip, float) override { played.emplace_back(clip); }
  int startLoop(std::string_view, float) override { return 0; }
  void setLoopVolume(int, float) override {}
  void stopLoop(int) override {}
};

// A hand and a torso floating in empty space, a shield, a bar, the two sticks and a game manager.
struct Hand {
  Engine engine;
  test::LogCapture log;  // the sticks have no images here
  Sounds sounds;
  PlayerDirection* controller = nullptr;
  Rigidbody2D* torso = nullptr;
  LeftJoystick* left = nullptr;
  RightJoystick* right = nullptr;
  GameManager* gm = nullptr;

  // The tag and redSide are separate inputs and have to be given in agreement. With onePlayer set,
  // twoPlayerMode is ignored.
  explicit Hand(const char* tag = "blue", bool redSide = false, bool onePlayer = false, bool leftUser = true,
                Mode twoPlayerMode = Mode::TwoPlayerDuel) {
    setSoundOutput(&sounds);
    // The arguments are captured by copy because the engine keeps the builder, and a later load
    // would run it after they have gone out of scope.
    engine.addScene("s", [&, tag, redSide, onePlayer, leftUser, twoPlayerMode](Engine& e) {
      e.physics().setGravity({0, 0});
      gm = &e.create("GameManager").add<GameManager>();
      gm->setMode(onePlayer ? Mode::Duel : twoPlayerMode);
      gm->LeftUser = leftUser;
      e.create("SoundEffect").add<AudioSource>();
      left = &e.create("Left Joystick").add<LeftJoystick>();
      right = &e.create("Right Joystick").add<RightJoystick>();
      GameObject& body = e.create("Corps");
      body.setPosition({50, 0, 0});  // out of the hand's way
      Rigidbody2D::Settings s;
      s.linearDrag = 0;
      Rigidbody2D::Settings heavy = s;
      heavy.mass = 5;  // so a kick stays under the solver's speed cap
      torso = &body.add<Rigidbody2D>(heavy);
      body.add<BoxCollider2D>();
      GameObject& shield = e.create("Shield");
      shield.add<DefendAbility>();
      shield.add<DestroyerManager>().timeToDesactive = 140;
      shield.setActive(false);
      GameObject& bar = e.create("AbilityBar");
      bar.add<SpriteRenderer>();
      GameObject& hand = e.create("bout");
      hand.setTag(tag);
      hand.setPosition({0, 5, 0});
      auto& hb = hand.add<Rigidbody2D>(s);
      hand.add<CircleCollider2D>(0.14f);
      controller = &hand.add<PlayerDirection>();
      controller->rb = &hb;
      controller->speed = 10;
      controller->PlayerOneOrTwo = redSide;
      // This is the value the scene starts with; WhoIsComputerDriven checks what becomes of it in
      // each mode.
      controller->AI = redSide;
      controller->leftJoystick = left;
      controller->rightJoystick = right;
      controller->RelativeCorpsPoint = torso;
      controller->Shield = &shield;
      controller->AbilityBarre = &bar;
    });
    engine.loadScene(0);
    engine.runFrame(0);
  }
  // A fighter that just touched the ground and may climb.
  void land() {
    // Written before the step, because the step is what reads it.
    controller->ColTime = 100;
    engine.step();
  }
  // The global output points at the sounds member, so it is cleared here, before that member is
  // destroyed.
  ~Hand() { setSoundOutput(nullptr); }
  // The search has to reach inactive objects too, since the shield starts switched off.
  GameObject& shield() { return *engine.findAll("Shield").front(); }
  Vec2 handAt() { return controller->rb->position(); }
  // Steps with the feet kept on the ground.
  void grounded(int n) {
    for (int i = 0; i < n; ++i) {
      controller->ColTime = 100;
      engine.step();
    }
  }
};

// Statics outlive an engine, so they are reset on both sides of a test. The Hand is local to the
// test body and is already gone when TearDown runs.
class Controller : public ::testing::Test {
 protected:
  void SetUp() override { Engine::resetStatics(); }
  void TearDown() override { Engine::resetStatics(); }
};

TEST_F(Controller, ASlightPushMovesTheHandAsFastAsAFullOne) {
  for (float push : {0.01f, 0.25f}) {
    Hand h;
    h.left->inputVector = {push, 0, 0};
    Vec2 start = h.handAt();
    h.grounded(10);
    // Both pushes must cover 10 steps * speed 10 * 0.02 s = 2 units, so the stick's length gives
    // direction and not speed.
    EXPECT_NEAR(h.handAt().x - start.x, 10 * 10 * 0.02f, 1e-3) << "push " << push;
  }
}

TEST_F(Controller, WithoutGroundContactTheHandCannotClimbButCanStillGoDown) {
  Hand h;
  h.engine.step();
  ASSERT_EQ(h.controller->ColTime, 0);
  // This vector is about 0.224 long, so its sideways share is 0.1 / 0.224, about 0.447. That
  // passes the 0.4 limit below even though the upward share is dropped to 0.
  h.left->inputVector = {0.1f, 0.2f, 0};
  h.engine.step();
  EXPECT_GT(h.controller->direction.x, 0.4f);
  EXPECT_EQ(h.controller->direction.y, 0);
  h.left->inputVector = {0, -0.25f, 0};
  Vec2 before = h.handAt();
  h.engine.step();
  // A full step down is 10 * 0.02 = 0.2, so the limit asks for at least half of one.
  EXPECT_LT(h.handAt().y, before.y - 0.1f);
}

TEST_F(Controller, EachFortyFiveStepsOfStickUpOnTheGroundGiveOnePowerJump) {
  Hand h;
  h.land();
  h.left->inputVector = {0, 0.25f, 0};
  // An impulse changes speed by impulse / mass. With no drag or gravity the first kick is kept, so
  // the second brings the torso to exactly twice this.
  float kick = PlayerDirection::kPowerJumpImpulse / h.torso->mass();
  h.grounded(44);
  EXPECT_NEAR(h.torso->velocity().y, 0, 1e-3);
  h.grounded(1);
  EXPECT_NEAR(h.torso->velocity().y, kick, 1e-2);
  h.grounded(45);
  EXPECT_NEAR(h.torso->velocity().y, 2 * kick, 1e-2);
  EXPECT_EQ(h.sounds.played, (std::vector<std::string>{"jump", "jump"}));
}

TEST_F(Controller, NoBarAndNoJumpLongAfterTheLastContact) {
  Hand h;
  h.left->inputVector = {0, -0.25f, 0};  // down works without contact, so only the bar can stop it
  // 30 is fewer than the 45 steps an ability needs, so the contact lapses before the shield could
  // rise. The 60 steps then run well past both.
  h.controller->ColTime = 30;
  for (int i = 0; i < 60; ++i) h.engine.step();
  EXPECT_EQ(h.controller->AbilityControl, 0);
  EXPECT_FALSE(h.shield().activeSelf());
  auto& bar = *h.engine.findAll("AbilityBar").front();
  EXPECT_EQ(bar.get<SpriteRenderer>()->color(), (Color{0, 0, 0, 0}));
  EXPECT_EQ(bar.localScale(), (Vec3{0, 0, 0}));
}

TEST_F(Controller, TheBarFillsTowardsTheAbility) {
  Hand h;
  h.land();
  h.left->inputVector = {0, 0.25f, 0};
  h.grounded(20);
  auto& bar = *h.engine.findAll("AbilityBar").front();
  // After 20 steps the fill is 20 / 41, about 0.488. It is used directly as the bar's alpha and,
  // times 3, as its width, about 1.46.
  float fill = 20.0f / 41;
  EXPECT_NEAR(bar.get<SpriteRenderer>()->color().a, fill, 1e-5);
  EXPECT_NEAR(bar.localScale().x, 3 * fill, 1e-5);
  // Turning the stick sideways drops the whole charge in one step instead of letting it run down.
  h.left->inputVector = {0.25f, 0, 0};
  h.grounded(1);
  EXPECT_EQ(h.controller->AbilityControl, 0);
}

TEST_F(Controller, RaisingTheShieldTwiceQuicklyWearsItTwice) {
  Hand h;
  h.left->inputVector = {0, -0.25f, 0};
  h.grounded(45);
  ASSERT_TRUE(h.shield().activeSelf());
  // Each raise divides the strength by 1.4, the first included: 140 / 1.4 = 100.
  EXPECT_EQ(h.shield().get<DestroyerManager>()->timeToDesactive, 100);
  h.grounded(45);
  ASSERT_TRUE(h.shield().activeSelf());
  // 100 / 1.4 is 71.4, kept as the whole number 71. The size is divided alongside it, 6 / 1.4 /
  // 1.4, which is where 1.96 comes from.
  EXPECT_EQ(h.shield().get<DestroyerManager>()->timeToDesactive, 71);
  EXPECT_NEAR(h.shield().get<DefendAbility>()->sizeMax, 6 / 1.96f, 1e-4);
  EXPECT_EQ(h.shield().get<DestroyerManager>()->time, 0) << "raising it again restarts its life";
  // The shield opens on the torso, 50 units away from the hand that raised it.
  EXPECT_EQ(h.shield().position().xy(), h.torso->position());
  EXPECT_EQ(h.sounds.played, (std::vector<std::string>{"block", "block"}));
}

TEST_F(Controller, AShieldThatRestedAHundredStepsIsBackToFullStrength) {
  Hand h;
  h.left->inputVector = {0, -0.25f, 0};
  h.grounded(45);
  h.left->inputVector = {};
  h.grounded(100);  // its life runs out
  ASSERT_FALSE(h.shield().activeSelf());
  // The rest is counted from when the shield went down, so this second hundred is needed on top of
  // the hundred it was up.
  h.grounded(100);
  EXPECT_EQ(h.shield().get<DestroyerManager>()->timeToDesactive, 140);
  EXPECT_EQ(h.shield().get<DefendAbility>()->sizeMax, 6);
}

TEST_F(Controller, AClashStunHoldsTheHandFor13Steps) {
  Hand h;
  h.left->inputVector = {0.25f, 0, 0};
  h.controller->stunBras = 100;
  Vec2 start = h.handAt();
  h.grounded(13);
  EXPECT_NEAR(h.handAt().x, start.x, 1e-4);
  // The 14th step moves the hand again by about 10 * 0.02 = 0.2, and the limit is half of that.
  h.grounded(1);
  EXPECT_GT(h.handAt().x, start.x + 0.1f);
}

TEST_F(Controller, EachSideReadsItsStick) {
  // Red reads the right stick in both modes and ignores leftUser. Blue follows leftUser only when
  // alone: right when it is false, left when it is true. With two players Blue stays on the left
  // stick even with leftUser false, because the right one belongs to Red.
  struct Case {
    bool redSide, onePlayer, leftUser, right;
  } cases[] = {
      {true, false, true, true},   {true, true, true, true},    {false, true, false, true},
      {false, true, true, false},  {false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.redSide ? "red" : "blue") + (c.onePlayer ? " one player" : " two players") +
                 (c.leftUser ? " left-handed" : ""));
    Hand h(c.redSide ? "red" : "blue", c.redSide, c.onePlayer, c.leftUser);
    h.gm->LeftUser = c.leftUser;  // the game manager sets it on creation
    EXPECT_EQ(h.controller->readsRightJoystick(), c.right);
  }
}

// Hand starts AI equal to redSide, so the two-player duel is the case where the value has to
// change, from true to false.
TEST_F(Controller, WhoIsComputerDriven) {
  {
    // Each Hand lives in its own block because its destructor clears the global sound output; one
    // that ended later would silence the next.
    Hand h("red", true, false);
    EXPECT_FALSE(h.controller->AI) << "two players: the Red hand is human";
  }
  {
    Hand h("red", true, false, true, Mode::CoopCampaign);
    EXPECT_TRUE(h.controller->AI) << "co-operative play makes the red-tagged fighter a computer";
  }
  {
    Hand h("red", true, true);
    EXPECT_TRUE(h.controller->AI) << "one player: the Red side keeps its scene value";
  }
  {
    Hand h("blue", false, true);
    EXPECT_FALSE(h.controller->AI);
  }
}

}  // namespace
}  // namespace qv

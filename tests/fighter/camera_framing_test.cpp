/*
 * Checks the camera at two depths: frameFighters as a pure function of positions and style, then
 * the components that apply such results while the engine runs. The function returns a wanted
 * size, a view size and a speed towards the aim point. The component tests let the engine run long
 * enough for the object to settle on its target.
 */
#include <gtest/gtest.h>

#include "tests/support/match.h"
#include "engine/scene/camera.h"
#include "fighter/camera_framing.h"

namespace qv {
namespace {

TEST(CameraFraming, ViewSizeFollowsTheDistanceByMode) {
  constexpr CameraStyle twoPlayers = CameraStyle::BothFighters;
  constexpr CameraStyle onePlayer = CameraStyle::LeanToPlayer;
  constexpr CameraStyle survivalPair = CameraStyle::BothPlayersAhead;
  struct Case {
    CameraStyle style;
    float apart, focus, taille, view;
  };
  // For two players the size grows by a quarter of the extra distance: 12 further apart gives 3
  // more. For one player it grows by a fifth, and the view stops at 15 although the wanted size
  // reaches 17. The survival pair stand on one spot, so there the focus alone makes the
  // difference.
  for (const Case& c : {Case{twoPlayers, 15, 8, 10, 10}, Case{twoPlayers, 27, 8, 13, 13},
                        Case{onePlayer, 40, 8, 15, 15}, Case{onePlayer, 50, 8, 17, 15},
                        Case{survivalPair, 0, 4, 5.465f, 5.465f}, Case{survivalPair, 0, 8, 8, 8}}) {
    Framing f = frameFighters({0, 0, 0}, {c.apart, 0, 0}, {}, 0, 10, c.focus, c.style);
    EXPECT_NEAR(f.tailleCamera, c.taille, 1e-4f) << c.apart;
    EXPECT_NEAR(f.viewSize, c.view, 1e-4f) << c.apart;
  }
}

TEST(CameraFraming, AimPointByMode) {
  Vec3 p1{-6, 0, 0}, p2{6, 6, 0}, camera{0, 1, -10};
  // One player: the human's x plus a sixth of the other's, and a 5-to-1 mean of the heights.
  Framing one = frameFighters(p1, p2, camera, 0, 10, 8, CameraStyle::LeanToPlayer);
  // The speed is three times the gap between aim point and camera: -6 + 6 / 6 = -5, times 3, is
  // -15. The height mean is (5 * 0 + 6) / 6 = 1, where the camera already is.
  EXPECT_FLOAT_EQ(one.speed.x, (-6 + 1 - 0) * 3);
  EXPECT_FLOAT_EQ(one.speed.y, (1 - 1) * 3);
  Framing two = frameFighters(p1, p2, camera, 0.5f, 10, 8, CameraStyle::BothFighters);
  // The fourth argument shifts the aim sideways: middle 0 plus 0.5, times 3, is 1.5.
  EXPECT_FLOAT_EQ(two.speed.x, (0 - 0 + 0.5f) * 3);
  EXPECT_FLOAT_EQ(two.speed.y, (3 - 1) * 3);
  Framing pair = frameFighters(p1, p2, camera, 0, 10, 8, CameraStyle::BothPlayersAhead);
  EXPECT_FLOAT_EQ(pair.speed.x, 0);
  EXPECT_FLOAT_EQ(pair.speed.y, (3 - 1) * 3);
  Framing alone = frameFighters(p1, p2, camera, 0, 10, 8, CameraStyle::FollowPlayer);
  EXPECT_FLOAT_EQ(alone.speed.x, -6 * 3);
  EXPECT_FLOAT_EQ(alone.tailleCamera, 10);  // unchanged
}

TEST(CameraFraming, CameraClosesOnTheFightersAndSizesItsView) {
  test::Match m([](Engine& e, GameManager&) {
    GameObject& blue = e.create("Corps");
    blue.setPosition({-10, 2, 0});
    GameObject& red = e.create("Corps d");
    red.setPosition({20, 2, 0});
    GameObject& cameraObject = e.create("Main Camera");
    cameraObject.setPosition({0, 0, -10});
    auto& camera = cameraObject.add<Camera>(7.0f);
    auto& framing = cameraObject.add<CameraFraming>();
    framing.Joueur = &blue;
    framing.Joueur2 = &red;
    framing.cam = &camera;
  });
  // Five seconds of frames. As the speed shrinks with the gap, the camera nears its aim gradually,
  // hence the tolerance.
  for (int i = 0; i < 300; ++i) m.engine.runFrame(1.0 / 60);
  GameObject& camera = m.object("Main Camera");
  EXPECT_NEAR(camera.position().x, 5, 0.01f);  // two players: the middle
  EXPECT_NEAR(camera.position().y, 2, 0.01f);
  // The fighters are 30 apart, 15 more than in the first case above: 10 + 15 / 4 = 13.75.
  EXPECT_FLOAT_EQ(camera.get<Camera>()->orthographicSize(), 13.75f);
  auto* framing = camera.get<CameraFraming>();
  EXPECT_NEAR(framing->Zoom.x, 15, 0.01f);
  EXPECT_EQ(framing->Zoom.z, 0);
}

TEST(CameraFraming, FollowerTrailsItsFighterWithAVerticalOffset) {
  test::Match m([](Engine& e, GameManager&) {
    GameObject& torso = e.create("Corps");
    torso.setPosition({3, 1, 0});
    auto& follower = e.create("StartPos").add<FollowerObjectManager>();
    follower.Joueur = &torso;
    follower.speed = 20;
    follower.delay = 2;
  });
  m.steps(1);
  auto* follower = m.object("StartPos").get<FollowerObjectManager>();
  // Position times speed: 3 * 20 across, and (1 + 2) * 20 upwards with the delay added to the
  // height. It therefore comes to rest at a height of 3.
  EXPECT_FLOAT_EQ(follower->xpos, 60);
  EXPECT_FLOAT_EQ(follower->ypos, 60);
  m.steps(100);
  EXPECT_NEAR(m.object("StartPos").position().x, 3, 1e-3f);
  EXPECT_NEAR(m.object("StartPos").position().y, 3, 1e-3f);
}

}  // namespace
}  // namespace qv

// The fight camera: it moves toward a weighted middle of the two fighters (leaning toward the human
// one against the computer) and widens the view as they move apart. The follower keeps any object
// trailing one fighter.
#pragma once

#include "core/mode_rules.h"
#include "core/run_order.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class Camera;
class GameManager;
class GameObject;

// Where the camera heads and how wide it looks, for the two fighters' positions and the camera's.
struct Framing {
  Vec2 speed;          // units per second, x then y
  float tailleCamera;  // the size worked out, before the view's cap
  float viewSize;      // what the camera shows
};
Framing frameFighters(Vec3 p1, Vec3 p2, Vec3 camera, float delay, float tailleCamera, float focus, CameraStyle style);

class CameraFraming : public Behaviour {
 public:
  const char* typeName() const override { return "MultiPlayerJoyStick"; }
  int executionOrder() const override { return order::kCamera; }
  void start() override;
  void update() override;

  Ref<GameManager> SkinChoose;
  Vec3 Zoom;
  Ref<GameObject> Joueur, Joueur2;
  float xpos = 0, ypos = 0;
  float delay = 0;
  float tailleCamera = 10;
  float SmouthCamera = 10;
  Ref<Camera> cam;
  float TwoPlayerFocusValue = 8;
 private:
  // A fighter below the kill zone's top is out of the fight: the camera keeps framing the place where
  // it left, so the arena stays in view after a ring-out.
  Vec3 framedPoint(const GameObject& fighter, Vec3& lastInPlay, bool& seen) const;
  bool outOfTheFight(const GameObject& fighter) const;
  Vec3 lastInPlay1_, lastInPlay2_;
  bool seen1_ = false, seen2_ = false;
};

class FollowerObjectManager : public Behaviour {
 public:
  const char* typeName() const override { return "FollowerObjectManager"; }
  int executionOrder() const override { return order::kCamera; }
  void fixedUpdate() override;

  Ref<GameObject> Joueur;
  float xpos = 0, ypos = 0;
  float delay = 0;  // vertical offset
  float speed = 20;
  bool Player1 = false, prefDev = false;
};

}  // namespace qv

// Draws a frame: every shown drawable on an active object through the main camera, back to front by
// sorting layer, order in layer, then depth (larger z is further away and drawn first); then the UI
// canvases on top. It also tells the physics world what is drawn on top, so a point query under a
// finger picks the collider the player sees.
//
// Game code never sees a blended pose. For display only, a body (and everything under it) can be
// drawn between its pose before the last step and its current one: call recordPoses() before each
// step and pass how far the clock is between that step and the next.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/render/affine.h"

namespace qv {

class Engine;
class GameObject;
class DrawList;
class Drawable;
class Camera;

class SceneRenderer {
 public:
  explicit SceneRenderer(Engine& engine);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // The physics point query's order: larger is drawn on top.
  static int64_t drawRank(const GameObject& object);

  // Keeps every body's pose as it is before the coming step.
  void recordPoses();
  // Appends the frame to `list`. stepFraction 0..1; 1 (or no recorded pose) draws current poses.
  void render(DrawList& list, float stepFraction = 1);
  // What the frame should be cleared to: the main camera's background, black without one.
  Color clearColor() const;

 private:
  struct Pose {
    Ref<GameObject> object;
    Vec2 position;
    float rotation = 0;
  };
  struct Item {
    const Drawable* drawable;
    GameObject* object;
    int layer, order;
    float depth;
  };
  void renderWorld(DrawList& list, Camera& camera, float stepFraction);
  void renderUi(DrawList& list);
  Affine2 displayedPose(GameObject& object, float stepFraction) const;
  const Pose* previousPose(const GameObject& body) const;

  Engine& engine_;
  std::vector<Pose> poses_;
  uint64_t posesStep_ = 0;
  bool posesValid_ = false;
  std::vector<Item> items_;
  bool warnedNoCamera_ = false;
  std::unordered_set<uint64_t> warnedNoRect_;
};

}  // namespace qv

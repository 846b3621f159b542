// The physics world: one Box2D world with a 32-layer collision matrix, the step that applies move
// requests, freezes and effectors around the solver, and the buffered contact and trigger events
// that are delivered after it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class Engine;
class Rigidbody2D;
class Collider2D;
class Joint2D;
class GameObject;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();

  Vec2 gravity() const;
  void setGravity(Vec2 g);
  int velocityIterations = 8;
  int positionIterations = 3;

  // Layers collide with each other unless switched off here. The matrix is symmetric.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  void setAllLayersCollide(bool collide);

  // The collider at a world point, of those whose layer bit is in the mask: the one drawn on top
  // (by drawRank, larger first), then the most recently created. Triggers count; disabled colliders don't.
  Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = 0xffffffffu) const;
  // Larger draws on top. The renderer installs its own; by default nearer z (smaller) is on top.
  std::function<int64_t(const GameObject&)> drawRank;

  void step(float dt);
  // Only Box2D's own step of the same world, nothing of ours around it: the benchmarks' baseline.
  void stepSolverOnly(float dt);
  int bodyCount() const;
  float lastStepDt() const { return lastDt_; }

  // The solver's world, complete only inside the engine's physics (engine/physics/internal/box2d.h).
  struct Native;
  Native& native();

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  struct Impl;

  Engine& engine() { return engine_; }
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void addBody(Rigidbody2D& b);
  void removeBody(Rigidbody2D& b);
  void queueJoint(Joint2D& j);
  void refilter(Collider2D& c);
  void applyEffectors(float dt);
  void beforeSolve(float dt);
  void afterSolve();
  void dispatchEvents();

  Engine& engine_;
  std::unique_ptr<Native> native_;  // before impl_: the world goes after its listeners
  std::unique_ptr<Impl> impl_;
  std::array<uint32_t, 32> matrix_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Ref<Joint2D>> pendingJoints_;
  float lastDt_ = 0.02f;
};

}  // namespace qv

// 2D physics components over Box2D: bodies, colliders, joints and effectors. Units are metres, angles
// degrees counter-clockwise, angular speeds degrees per second. Structural changes made by game code
// never happen inside the solver: callbacks run after the step, and the world is never fed NaN.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace qv {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// Constraint bits.
namespace freeze {
inline constexpr int kNone = 0;
inline constexpr int kPositionX = 1;
inline constexpr int kPositionY = 2;
inline constexpr int kPosition = 3;
inline constexpr int kRotation = 4;
inline constexpr int kAll = 7;
}  // namespace freeze

class Rigidbody2D final : public Component {
 public:
  struct Settings {
    BodyType type = BodyType::Dynamic;
    float mass = 1;           // the body's mass whatever its colliders; <= 0 derives it from collider density
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool continuous = false;  // bullet-style collision for fast small bodies
    int constraints = freeze::kNone;
  };
  Rigidbody2D();
  explicit Rigidbody2D(Settings s);
  ~Rigidbody2D() override;

  BodyType type() const { return settings_.type; }
  void setType(BodyType type);
  bool isKinematic() const { return settings_.type == BodyType::Kinematic; }
  void setKinematic(bool kinematic) { setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
  float mass() const;
  float linearDrag() const { return settings_.linearDrag; }
  void setLinearDrag(float drag);
  float angularDrag() const { return settings_.angularDrag; }
  void setAngularDrag(float drag);
  float gravityScale() const { return settings_.gravityScale; }
  void setGravityScale(float scale);
  bool continuous() const { return settings_.continuous; }
  void setContinuous(bool continuous);
  int constraints() const { return settings_.constraints; }
  void setConstraints(int bits);

  // Pose of the body itself (the object follows it after every step).
  Vec2 position() const;
  float rotation() const;  // wrapped to (-180, 180]
  void setRotation(float degrees);
  Vec2 worldCenterOfMass() const;
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);
  Vec2 pointVelocity(Vec2 worldPoint) const;

  // Forces last one step; impulses change the velocity at once. "Relative" means in the body's axes.
  void addForce(Vec2 force);
  void addRelativeForce(Vec2 force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint);
  void addTorque(float torque);
  void addImpulse(Vec2 impulse);
  void addRelativeImpulse(Vec2 impulse);
  void addImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
  void addAngularImpulse(float impulse);

  // Soft move requests for the coming step: the body gets the velocity that reaches the target in one
  // step, with gravity and drag off for that step, so joints and contacts can still deflect it. The
  // last request of a step wins. A jump longer than the solver's per-step cap sets the pose directly.
  void movePosition(Vec2 target);
  void moveRotation(float degrees);

  // The solver's side of the body, complete only inside the engine's physics
  // (engine/physics/internal/box2d.h).
  struct Native;
  Native& native() const;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  void attached() override;
  void activated() override;
  void deactivated() override;
  void destroying() override;
  void poseWritten() override;
  void ensureCreated();
  void applyMassData();
  void settleMass();
  void wake();
  bool accept(Vec2 v, const char* what) const;
  bool accept(float v, const char* what) const;
  PhysicsWorld& world() const;

  Settings settings_;
  std::unique_ptr<Native> native_;
  bool hasMoveTarget_ = false, hasRotationTarget_ = false;
  Vec2 moveTarget_;
  float rotationTarget_ = 0;
  Vec2 pinnedPosition_;
  float pinnedAngle_ = 0;
  bool massKnown_ = false;  // fixed at the first step, once every authored collider exists
  float massCenterX_ = 0, massCenterY_ = 0, inertia_ = 0, derivedMass_ = 0;
  // Saved across a step in which a move request turned gravity and drag off.
  float savedGravityScale_ = 1, savedLinearDamping_ = 0, savedAngularDamping_ = 0;
  bool overridden_ = false;
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float restitution() const { return restitution_; }
  void setRestitution(float restitution);
  float density() const { return density_; }
  void setDensity(float density);
  bool usedByEffector() const { return usedByEffector_; }
  void setUsedByEffector(bool used) { usedByEffector_ = used; }

  // The body this collider belongs to: the nearest one at or above its object (null when static).
  Rigidbody2D* attachedBody() const { return body_; }
  bool overlapPoint(Vec2 worldPoint) const;
  // World bounds of the live shape, or false when it has none (disabled, zero size).
  bool worldBounds(Vec2& lower, Vec2& upper) const;
  // Whether it currently takes part in contacts.
  bool live() const;

  // The solver's side: its shapes, and the static body of a collider without a body.
  struct Native;

 protected:
  Collider2D();
  void markDirty() { dirty_ = true; }
  // Builds the shapes in the body's frame: `toBody` maps collider-local points (scale applied).
  struct Placement {
    Vec2 origin;     // collider object's origin in body space
    float angle;     // collider object's rotation relative to the body, degrees
    Vec2 scale;      // collider object's lossy scale
  };
  virtual void buildShapes(const Placement& placement) = 0;
  // Add shapes to the body being built, in body-space points. A convex polygon is added only if the
  // solver can take it: 3 to 8 points with a real area.
  bool addPolygon(const std::vector<Vec2>& points);
  void addCircle(Vec2 centre, float radius);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  void activated() override;
  void deactivated() override;
  void destroying() override;
  void layerChanged() override;
  void poseWritten() override;
  void rebuild();
  void destroyFixtures();
  Placement placement() const;
  PhysicsWorld& world() const;

  bool enabled_ = true;
  bool trigger_ = false;
  bool usedByEffector_ = false;
  bool dirty_ = true;
  Vec2 offset_;
  float friction_ = 0.4f, restitution_ = 0, density_ = 1;
  Rigidbody2D* body_ = nullptr;
  std::unique_ptr<Native> native_;
  Placement built_{};
  bool registered_ = false;
};

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {}, float cornerRadius = 0);
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
 private:
  void buildShapes(const Placement& placement) override;
  Vec2 size_;
  float cornerRadius_;
};

class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});
  float radius() const { return radius_; }
  void setRadius(float radius);
 private:
  void buildShapes(const Placement& placement) override;
  float radius_;
};

// Any simple polygon; concave ones are split into triangles.
class PolygonCollider2D final : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Vec2> points, Vec2 offset = {});
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
 private:
  void buildShapes(const Placement& placement) override;
  std::vector<Vec2> points_;
};

struct JointLimits {
  float min = 0, max = 0;  // degrees
};

// What every joint shares: a connected body, an enabled flag, and a Box2D joint that exists while
// both ends are live. Box2D joints cannot change anchors or be switched off in place, so a joint is
// recreated when that happens.
class Joint2D : public Component {
 public:
  ~Joint2D() override;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  Rigidbody2D* connectedBody() const { return connected_.get(); }
  void setConnectedBody(Rigidbody2D* body);

  // The solver's joint, while it exists.
  struct Native;

 protected:
  explicit Joint2D(Rigidbody2D* connected);
  // Makes the solver's joint (native().joint) between the two live bodies.
  virtual void make(Rigidbody2D& own, Rigidbody2D& other) = 0;
  virtual void connectedBodyChanged() {}
  void remake();
  PhysicsWorld& world() const;
  Native& native() const;
  // Whether the solver's joint exists.
  bool made() const;

 private:
  friend class PhysicsWorld;
  void activated() override;
  void deactivated() override;
  void destroying() override;
  void create();
  void release();

  std::unique_ptr<Native> native_;
  Ref<Rigidbody2D> connected_;
  bool enabled_ = true;
  bool pending_ = false;
};

// A hinge on the object that carries it, connected to another body. Its angle is the connected body's
// rotation minus this object's body's rotation, minus the angle between them when first made.
class HingeJoint2D final : public Joint2D {
 public:
  HingeJoint2D(Rigidbody2D* connected, Vec2 anchor) : Joint2D(connected), anchor_(anchor) {}
  // Anchor in the own body's local frame.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool use);
  JointLimits limits() const { return limits_; }
  void setLimits(JointLimits limits);
  bool useMotor() const { return useMotor_; }
  void setMotor(bool use, float speedDegreesPerSecond, float maxTorque);
  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second

 private:
  void make(Rigidbody2D& own, Rigidbody2D& other) override;
  void connectedBodyChanged() override { referenceKnown_ = false; }

  Vec2 anchor_;
  Vec2 connectedAnchor_;
  float referenceAngle_ = 0;
  bool referenceKnown_ = false;
  bool useLimits_ = false, useMotor_ = false;
  JointLimits limits_;
  float motorSpeed_ = 0, maxMotorTorque_ = 0;
};

class DistanceJoint2D final : public Joint2D {
 public:
  DistanceJoint2D(Rigidbody2D* connected, Vec2 anchor = {}, Vec2 connectedAnchor = {}, float distance = -1)
      : Joint2D(connected), anchor_(anchor), connectedAnchor_(connectedAnchor), distance_(distance) {}
  // Keep at most the distance (a rope) instead of exactly it.
  void setMaxDistanceOnly(bool rope) { maxDistanceOnly_ = rope; }
  float distance() const { return distance_; }
  void setDistance(float distance);

 private:
  void make(Rigidbody2D& own, Rigidbody2D& other) override;

  Vec2 anchor_, connectedAnchor_;
  float distance_;
  bool maxDistanceOnly_ = false;
};

// Pushes every body whose collider overlaps a trigger collider of this object, when the body's layer
// bit is in the mask. Positive magnitudes push away from the object.
class PointEffector2D final : public Component {
 public:
  float forceMagnitude = 0;
  uint32_t colliderMask = 0xffffffffu;
  float drag = 0;         // linear drag added to bodies inside
  bool falloff = false;   // magnitude scaled by 1 / distance
  bool enabled = true;
};

// Pushes bodies inside along a direction that turns with the object.
class AreaEffector2D final : public Component {
 public:
  float forceAngle = 0;      // degrees, relative to the object's rotation
  float forceMagnitude = 0;
  uint32_t colliderMask = 0xffffffffu;
  float drag = 0;
  bool enabled = true;
};

}  // namespace qv

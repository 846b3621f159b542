// Hinge and distance joints. Box2D joints cannot change anchors or be switched off in place, so
// both are recreated when that happens, keeping their limits, reference angle and connected body.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace qv {

namespace {
constexpr float kRad = 1.0f / kDegPerRad;

Vec2 toLocal(b2Body* body, Vec2 world) {
  b2Vec2 l = body->GetLocalPoint({world.x, world.y});
  return {l.x, l.y};
}
}  // namespace

HingeJoint2D::HingeJoint2D(Rigidbody2D* connected, Vec2 anchor) : connected_(connected), anchor_(anchor) {}
HingeJoint2D::~HingeJoint2D() = default;

PhysicsWorld& HingeJoint2D::world() const { return object().engine().physics(); }

void HingeJoint2D::activated() {
  if (enabled_) world().queueJoint(*this);
}
void HingeJoint2D::deactivated() { release(); }
void HingeJoint2D::destroying() { release(); }

void HingeJoint2D::release() {
  if (joint_) world().box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

void HingeJoint2D::create() {
  pending_ = false;
  if (joint_ || !enabled_ || !object().activeInHierarchy() || object().destroyed()) return;
  Rigidbody2D* own = object().body();
  Rigidbody2D* other = connected_.get();
  if (!own || !own->box2d() || !other || !other->box2d()) {
    logWarning(object().path() + ": hinge has no body on one side");
    return;
  }
  if (!other->object().activeInHierarchy()) return;
  b2Body* a = own->box2d();
  b2Body* b = other->box2d();
  if (!referenceKnown_) {
    // Fixed when the joint is first made, never reset when it is enabled again.
    Vec2 worldAnchor = object().transformPoint(anchor_);
    connectedAnchor_ = toLocal(b, worldAnchor);
    referenceAngle_ = b->GetAngle() - a->GetAngle();
    referenceKnown_ = true;
  }
  b2RevoluteJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  Vec3 s = object().lossyScale();
  def.localAnchorA.Set(anchor_.x * s.x, anchor_.y * s.y);
  def.localAnchorB.Set(connectedAnchor_.x, connectedAnchor_.y);
  def.referenceAngle = referenceAngle_;
  def.enableLimit = useLimits_;
  def.lowerAngle = std::min(limits_.min, limits_.max) * kRad;
  def.upperAngle = std::max(limits_.min, limits_.max) * kRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motorSpeed_ * kRad;
  def.maxMotorTorque = maxMotorTorque_;
  def.collideConnected = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = world().box2d().CreateJoint(&def);
}

void HingeJoint2D::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled)
    release();
  else if (object().activeInHierarchy())
    create();
}

void HingeJoint2D::setConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  referenceKnown_ = false;
  release();
  if (object().activeInHierarchy()) create();
}

void HingeJoint2D::setAnchor(Vec2 anchor) {
  if (!isFinite(anchor)) return;
  anchor_ = anchor;
  if (joint_) {
    release();
    create();
  }
}

void HingeJoint2D::setUseLimits(bool use) {
  useLimits_ = use;
  if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableLimit(use);
}

void HingeJoint2D::setLimits(JointLimits limits) {
  if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) return;
  limits_ = limits;
  if (joint_)
    static_cast<b2RevoluteJoint*>(joint_)->SetLimits(std::min(limits.min, limits.max) * kRad,
                                                     std::max(limits.min, limits.max) * kRad);
}

void HingeJoint2D::setMotor(bool use, float speed, float maxTorque) {
  useMotor_ = use;
  motorSpeed_ = speed;
  maxMotorTorque_ = maxTorque;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) {
    j->EnableMotor(use);
    j->SetMotorSpeed(speed * kRad);
    j->SetMaxMotorTorque(maxTorque);
  }
}

float HingeJoint2D::jointAngle() const {
  if (joint_) return static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kDegPerRad;
  Rigidbody2D* own = object().body();
  Rigidbody2D* other = connected_.get();
  if (!own || !own->box2d() || !other || !other->box2d()) return 0;
  return (other->box2d()->GetAngle() - own->box2d()->GetAngle() - referenceAngle_) * kDegPerRad;
}

float HingeJoint2D::jointSpeed() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * kDegPerRad : 0;
}

// ---------------------------------------------------------------------------------------------

DistanceJoint2D::DistanceJoint2D(Rigidbody2D* connected, Vec2 anchor, Vec2 connectedAnchor, float distance)
    : connected_(connected), anchor_(anchor), connectedAnchor_(connectedAnchor), distance_(distance) {}
DistanceJoint2D::~DistanceJoint2D() = default;

PhysicsWorld& DistanceJoint2D::world() const { return object().engine().physics(); }

void DistanceJoint2D::activated() {
  if (enabled_) world().queueJoint(*this);
}
void DistanceJoint2D::deactivated() { release(); }
void DistanceJoint2D::destroying() { release(); }

void DistanceJoint2D::release() {
  if (joint_) world().box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

void DistanceJoint2D::create() {
  pending_ = false;
  if (joint_ || !enabled_ || !object().activeInHierarchy() || object().destroyed()) return;
  Rigidbody2D* own = object().body();
  Rigidbody2D* other = connected_.get();
  if (!own || !own->box2d() || !other || !other->box2d() || !other->object().activeInHierarchy()) return;
  b2DistanceJointDef def;
  def.bodyA = own->box2d();
  def.bodyB = other->box2d();
  def.localAnchorA.Set(anchor_.x, anchor_.y);
  def.localAnchorB.Set(connectedAnchor_.x, connectedAnchor_.y);
  b2Vec2 pa = def.bodyA->GetWorldPoint(def.localAnchorA), pb = def.bodyB->GetWorldPoint(def.localAnchorB);
  float length = distance_ > 0 ? distance_ : b2Distance(pa, pb);
  length = std::max(length, b2_linearSlop);
  def.length = length;
  def.minLength = maxDistanceOnly_ ? 0.0f : length;
  def.maxLength = length;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = world().box2d().CreateJoint(&def);
}

void DistanceJoint2D::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled)
    release();
  else if (object().activeInHierarchy())
    create();
}

void DistanceJoint2D::setConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  release();
  if (body && object().activeInHierarchy()) create();
}

void DistanceJoint2D::setDistance(float distance) {
  if (!std::isfinite(distance)) return;
  distance_ = distance;
  if (joint_) {
    release();
    create();
  }
}

}  // namespace qv

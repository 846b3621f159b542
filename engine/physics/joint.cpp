// Hinge and distance joints over Box2D's revolute and distance joints.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace qv {

namespace {
constexpr float kRad = 1.0f / kDegPerRad;
}  // namespace

PhysicsWorld& Joint2D::world() const { return object().engine().physics(); }

// Made at the next step, once both ends have had the chance to activate.
void Joint2D::activated() {
  if (enabled_ && !pending_) {
    pending_ = true;
    world().queueJoint(*this);
  }
}
void Joint2D::deactivated() { release(); }
void Joint2D::destroying() { release(); }

void Joint2D::release() {
  if (joint_) world().box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

void Joint2D::create() {
  pending_ = false;
  if (joint_ || !enabled_ || !object().activeInHierarchy() || object().destroyed()) return;
  Rigidbody2D* own = object().body();
  Rigidbody2D* other = connected_.get();
  if (!own || !own->box2d() || !other || !other->box2d()) {
    logWarning(object().path() + ": joint has no body on one side");
    return;
  }
  if (!other->object().activeInHierarchy()) return;
  joint_ = make(own->box2d(), other->box2d());
}

void Joint2D::remake() {
  release();
  if (object().activeInHierarchy()) create();
}

void Joint2D::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled)
    remake();
  else
    release();
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  connectedBodyChanged();
  remake();
}

// ---------------------------------------------------------------------------------------------

b2Joint* HingeJoint2D::make(b2Body* a, b2Body* b) {
  if (!referenceKnown_) {
    // Fixed when the joint is first made, never reset when it is enabled again.
    Vec2 worldAnchor = object().transformPoint(anchor_);
    b2Vec2 local = b->GetLocalPoint({worldAnchor.x, worldAnchor.y});
    connectedAnchor_ = {local.x, local.y};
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
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint2D*>(this));
  return world().box2d().CreateJoint(&def);
}

void HingeJoint2D::setAnchor(Vec2 anchor) {
  if (!isFinite(anchor)) return;
  anchor_ = anchor;
  if (joint_) remake();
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
  Rigidbody2D* other = connectedBody();
  if (!own || !own->box2d() || !other || !other->box2d()) return 0;
  return (other->box2d()->GetAngle() - own->box2d()->GetAngle() - referenceAngle_) * kDegPerRad;
}

float HingeJoint2D::jointSpeed() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * kDegPerRad : 0;
}

// ---------------------------------------------------------------------------------------------

b2Joint* DistanceJoint2D::make(b2Body* a, b2Body* b) {
  b2DistanceJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA.Set(anchor_.x, anchor_.y);
  def.localAnchorB.Set(connectedAnchor_.x, connectedAnchor_.y);
  b2Vec2 pa = a->GetWorldPoint(def.localAnchorA), pb = b->GetWorldPoint(def.localAnchorB);
  float length = std::max(distance_ > 0 ? distance_ : b2Distance(pa, pb), b2_linearSlop);
  def.length = length;
  def.minLength = maxDistanceOnly_ ? 0.0f : length;
  def.maxLength = length;
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint2D*>(this));
  return world().box2d().CreateJoint(&def);
}

void DistanceJoint2D::setDistance(float distance) {
  if (!std::isfinite(distance)) return;
  distance_ = distance;
  if (joint_) remake();
}

}  // namespace qv

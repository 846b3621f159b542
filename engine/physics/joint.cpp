// Hinge and distance joints over Box2D's revolute and distance joints.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/internal/box2d.h"

namespace qv {

namespace {
// Keeps one Box2D joint per component and recreates it from stored settings whenever it has to
// change in ways Box2D cannot apply in place. Activation queues the joint with the world, create()
// checks that both ends are usable, and the subclass's make() fills in the definition and stores
// the result in native().joint. Disabling, deactivating or destroying goes through release(),
// which clears that pointer. Setters therefore store their value first and touch the solver only
// if a joint exists. Angles are degrees in the components and radians in Box2D.
constexpr float kRad = 1.0f / kDegPerRad;
}  // namespace

Joint2D::Joint2D(Rigidbody2D* connected) : native_(std::make_unique<Native>()), connected_(connected) {}
Joint2D::~Joint2D() = default;

PhysicsWorld& Joint2D::world() const { return object().engine().physics(); }
Joint2D::Native& Joint2D::native() const { return *native_; }
bool Joint2D::made() const { return native_->joint != nullptr; }

// Made at the next step, once both ends have had the chance to activate.
void Joint2D::activated() {
  // pending_ keeps a joint that is already waiting from being queued twice; create() clears it.
  if (enabled_ && !pending_) {
    pending_ = true;
    world().queueJoint(*this);
  }
}
void Joint2D::deactivated() { release(); }
void Joint2D::destroying() { release(); }

void Joint2D::release() {
  if (native_->joint) world().native().world.DestroyJoint(native_->joint);
  // Clearing the pointer makes a second release harmless, as when deactivation is followed by
  // destruction.
  native_->joint = nullptr;
}

void Joint2D::create() {
  pending_ = false;
  // The state may have changed while the joint was queued, so it is checked again. An existing
  // joint is kept, because a second make() would overwrite the only pointer to it.
  if (native_->joint || !enabled_ || !object().activeInHierarchy() || object().destroyed()) return;
  Rigidbody2D* own = object().body();
  Rigidbody2D* other = connected_.get();
  if (!own || !own->native().body || !other || !other->native().body) {
    logWarning(object().path() + ": joint has no body on one side");
    return;
  }
  // Unlike a missing body, an inactive far end gives no warning.
  if (!other->object().activeInHierarchy()) return;
  make(*own, *other);
}

// Works at once instead of going through the queue; create() still applies its checks.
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
  // Must precede remake(), so that a hinge forgets its old reference and measures against the new
  // body.
  connectedBodyChanged();
  remake();
}

// ---------------------------------------------------------------------------------------------

void HingeJoint2D::make(Rigidbody2D& own, Rigidbody2D& other) {
  b2Body* a = own.native().body;
  b2Body* b = other.native().body;
  if (!referenceKnown_) {
    // Fixed when the joint is first made, never reset when it is enabled again.
    Vec2 worldAnchor = object().transformPoint(anchor_);
    // Stores the hinge point in the other body's frame, so a later remake joins the same spot even
    // if the bodies have drifted apart.
    b2Vec2 local = b->GetLocalPoint({worldAnchor.x, worldAnchor.y});
    connectedAnchor_ = {local.x, local.y};
    // This pose becomes angle zero: with own body at 10 degrees and the other at 40 the reference
    // is 30, and turning the other to 70 reads as 30.
    referenceAngle_ = b->GetAngle() - a->GetAngle();
    referenceKnown_ = true;
  }
  b2RevoluteJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  Vec3 s = object().lossyScale();
  // Box2D bodies carry no scale, so it is applied here: anchor (0.5, 0) at scale (2, 1) becomes
  // (1, 0).
  def.localAnchorA.Set(anchor_.x * s.x, anchor_.y * s.y);
  def.localAnchorB.Set(connectedAnchor_.x, connectedAnchor_.y);
  def.referenceAngle = referenceAngle_;
  def.enableLimit = useLimits_;
  // Box2D needs lower <= upper, so limits given as 45 and -30 are passed as -30 and 45.
  def.lowerAngle = std::min(limits_.min, limits_.max) * kRad;
  def.upperAngle = std::max(limits_.min, limits_.max) * kRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motorSpeed_ * kRad;
  def.maxMotorTorque = maxMotorTorque_;
  def.collideConnected = false;
  // Cast to the base first, so the integer can be read back as a Joint2D pointer whatever the
  // joint's kind.
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint2D*>(this));
  native().joint = world().native().world.CreateJoint(&def);
}

void HingeJoint2D::setAnchor(Vec2 anchor) {
  if (!isFinite(anchor)) return;
  anchor_ = anchor;
  if (made()) remake();
}

void HingeJoint2D::setUseLimits(bool use) {
  useLimits_ = use;
  if (made()) static_cast<b2RevoluteJoint*>(native().joint)->EnableLimit(use);
}

void HingeJoint2D::setLimits(JointLimits limits) {
  if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) return;
  // Kept in the caller's order; sorting happens only on the way to Box2D.
  limits_ = limits;
  if (made())
    static_cast<b2RevoluteJoint*>(native().joint)->SetLimits(std::min(limits.min, limits.max) * kRad,
                                                     std::max(limits.min, limits.max) * kRad);
}

void HingeJoint2D::setMotor(bool use, float speed, float maxTorque) {
  useMotor_ = use;
  motorSpeed_ = speed;
  maxMotorTorque_ = maxTorque;
  // With no joint the cast yields null and the stored values wait for make().
  if (auto* j = static_cast<b2RevoluteJoint*>(native().joint)) {
    j->EnableMotor(use);
    j->SetMotorSpeed(speed * kRad);
    j->SetMaxMotorTorque(maxTorque);
  }
}

// Without a solver joint, as when disabled, the angle is worked out from the two bodies with the
// same reference; it is 0 if either body is missing.
float HingeJoint2D::jointAngle() const {
  if (made()) return static_cast<b2RevoluteJoint*>(native().joint)->GetJointAngle() * kDegPerRad;
  Rigidbody2D* own = object().body();
  Rigidbody2D* other = connectedBody();
  if (!own || !own->native().body || !other || !other->native().body) return 0;
  return (other->native().body->GetAngle() - own->native().body->GetAngle() - referenceAngle_) * kDegPerRad;
}

float HingeJoint2D::jointSpeed() const {
  return made() ? static_cast<b2RevoluteJoint*>(native().joint)->GetJointSpeed() * kDegPerRad : 0;
}

// ---------------------------------------------------------------------------------------------

void DistanceJoint2D::make(Rigidbody2D& own, Rigidbody2D& other) {
  b2Body* a = own.native().body;
  b2Body* b = other.native().body;
  b2DistanceJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA.Set(anchor_.x, anchor_.y);
  def.localAnchorB.Set(connectedAnchor_.x, connectedAnchor_.y);
  b2Vec2 pa = a->GetWorldPoint(def.localAnchorA), pb = b->GetWorldPoint(def.localAnchorB);
  // Zero or a negative distance means the current gap between the anchors: -1 with anchors 3 apart
  // gives 3, while 2 gives 2. The slop is a floor that keeps the length above zero.
  float length = std::max(distance_ > 0 ? distance_ : b2Distance(pa, pb), b2_linearSlop);
  def.length = length;
  // A rope of length 2 may range from 0 to 2; a rod has both limits at 2.
  def.minLength = maxDistanceOnly_ ? 0.0f : length;
  def.maxLength = length;
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint2D*>(this));
  native().joint = world().native().world.CreateJoint(&def);
}

void DistanceJoint2D::setDistance(float distance) {
  if (!std::isfinite(distance)) return;
  distance_ = distance;
  // make() derives length and both limits from the distance, so the joint is rebuilt. Passing zero
  // or less measures the gap again.
  if (made()) remake();
}

}  // namespace qv

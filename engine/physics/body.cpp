// Rigidbody2D: a scene object's Box2D body.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/internal/box2d.h"

namespace qv {

namespace {
b2BodyType toBox2d(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
// Box2D works in radians, the engine in degrees. Multiply by this going in and by kDegPerRad
// coming out.
constexpr float kRad = 1.0f / kDegPerRad;
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

Rigidbody2D::Rigidbody2D() : native_(std::make_unique<Native>()) {}
Rigidbody2D::Rigidbody2D(Settings s) : settings_(s), native_(std::make_unique<Native>()) {}

Rigidbody2D::Native& Rigidbody2D::native() const { return *native_; }

PhysicsWorld& Rigidbody2D::world() const { return object().engine().physics(); }

// Setters ask this before storing anything, so a refused value leaves the old one in place and one
// log line. A NaN let into the solver would spread to whatever the body touches.
bool Rigidbody2D::accept(Vec2 v, const char* what) const {
  if (isFinite(v)) return true;
  logError(std::string("refused a non-finite ") + what + " for " + object().path());
  return false;
}

bool Rigidbody2D::accept(float v, const char* what) const {
  if (std::isfinite(v)) return true;
  logError(std::string("refused a non-finite ") + what + " for " + object().path());
  return false;
}

void Rigidbody2D::attached() {
  if (object().body_ && object().body_ != this) logWarning(object().path() + " has two bodies; the first one counts");
  if (!object().body_) object().body_ = this;
}

// Does nothing once the native body exists, so repeated calls are harmless. The start pose is
// taken from the object, which must therefore be placed first.
void Rigidbody2D::ensureCreated() {
  if (native_->body) return;
  b2BodyDef def;
  def.type = toBox2d(settings_.type);
  Vec3 p = object().position();
  def.position.Set(p.x, p.y);
  def.angle = object().rotation() * kRad;
  def.linearDamping = settings_.linearDrag;
  def.angularDamping = settings_.angularDrag;
  def.gravityScale = settings_.gravityScale;
  def.bullet = settings_.continuous;
  def.fixedRotation = (settings_.constraints & freeze::kRotation) != 0;
  // Leads from the Box2D body back to this component, so the component must stay at its address
  // while the body lives.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  native_->body = world().native().world.CreateBody(&def);
  pinnedPosition_ = {p.x, p.y};
  pinnedAngle_ = def.angle;
  world().addBody(*this);
}

void Rigidbody2D::activated() {
  if (!native_->body) {
    ensureCreated();
    return;
  }
  // A pooled body comes back at its object's pose and at rest.
  Vec3 p = object().position();
  native_->body->SetTransform({p.x, p.y}, object().rotation() * kRad);
  native_->body->SetLinearVelocity({0, 0});
  native_->body->SetAngularVelocity(0);
  native_->body->SetEnabled(true);
  native_->body->SetAwake(true);
  pinnedPosition_ = {p.x, p.y};
  pinnedAngle_ = native_->body->GetAngle();
  // Targets set before the body was switched off must not pull it away from its new pose.
  hasMoveTarget_ = hasRotationTarget_ = false;
}

void Rigidbody2D::deactivated() {
  // The native body is kept and only disabled, which takes it out of simulation and collision.
  // activated() then reuses it with its fixtures.
  if (native_->body) native_->body->SetEnabled(false);
  hasMoveTarget_ = hasRotationTarget_ = false;
}

void Rigidbody2D::destroying() {
  if (!native_->body) return;
  world().removeBody(*this);
  // Colliders on descendants lose their fixtures with the body.
  object().visit([this](GameObject& o) {
    // Must run while the body still exists: Box2D frees a body's fixtures with it, and the
    // colliders would be left holding dead pointers. The body_ test spares colliders that belong
    // to another body further down the tree.
    for (auto& c : o.components())
      if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->body_ == this) col->destroyFixtures();
  });
  world().native().destroyBody(native_->body);
  native_->body = nullptr;
  if (object().body_ == this) object().body_ = nullptr;
}

// Reached when the object or an ancestor is moved by code. The body is teleported with its
// velocity kept, and the pins move along so that they match the new pose.
void Rigidbody2D::poseWritten() {
  if (!native_->body) return;
  Vec3 p = object().position();
  native_->body->SetTransform({p.x, p.y}, object().rotation() * kRad);
  pinnedPosition_ = {p.x, p.y};
  pinnedAngle_ = native_->body->GetAngle();
  wake();
}

void Rigidbody2D::wake() {
  // Box2D skips sleeping bodies during a step, so a resting body would not react to a change until
  // something touched it.
  if (native_->body) native_->body->SetAwake(true);
}

void Rigidbody2D::applyMassData() {
  // Box2D ignores mass data on static and kinematic bodies.
  if (!native_->body || settings_.type != BodyType::Dynamic) return;
  if (!massKnown_) {
    // Still being built: follow the colliders, scaled to the authored mass.
    if (!native_->body->GetFixtureList()) return;
    native_->body->ResetMassData();
    b2MassData md;
    native_->body->GetMassData(&md);
    if (settings_.mass > 0 && md.mass > 0) {
      // Shapes weighing 4 with inertia 8 and an authored mass of 2 give ratio 0.5, so inertia 4.
      // The centre stays. Without an authored mass, the sum from the densities stands.
      float ratio = settings_.mass / md.mass;
      md.I *= ratio;
      md.mass = settings_.mass;
      native_->body->SetMassData(&md);
    }
    return;
  }
  b2MassData md;
  md.mass = settings_.mass > 0 ? settings_.mass : derivedMass_;
  md.center.Set(massCenterX_, massCenterY_);
  // Box2D expects inertia about the body's origin, while inertia_ is about the centre of mass, so
  // mass times squared distance is added. Mass 2, centre (1, 0) and inertia_ 3 give 5.
  md.I = inertia_ + md.mass * (massCenterX_ * massCenterX_ + massCenterY_ * massCenterY_);
  native_->body->SetMassData(&md);
}

// Mass, centre and inertia are fixed once the authored colliders exist, so that switching a
// collider off or rescaling it never changes how the body moves.
void Rigidbody2D::settleMass() {
  // Settles once. Later calls return here, as do calls made before the first fixture exists.
  if (massKnown_ || !native_->body || settings_.type != BodyType::Dynamic || !native_->body->GetFixtureList()) return;
  // Summed from the shapes, not read from the body: a body whose rotation is frozen reports no
  // inertia, and it needs one the moment the freeze is lifted.
  float mass = 0, inertia = 0;
  b2Vec2 centre(0, 0);
  for (b2Fixture* f = native_->body->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData md;
    // The floor on density lets a collider of density zero still contribute a centre and some
    // inertia.
    f->GetShape()->ComputeMass(&md, std::max(f->GetDensity(), 0.001f));
    mass += md.mass;
    centre += md.mass * md.center;
    inertia += md.I;
  }
  // Shapes without area, such as edges, weigh nothing. massKnown_ stays false, so a later call can
  // try again.
  if (mass <= 0) return;
  centre *= 1.0f / mass;
  float scale = settings_.mass > 0 ? settings_.mass / mass : 1;
  derivedMass_ = mass;
  massCenterX_ = centre.x;
  massCenterY_ = centre.y;
  // The sum is about the body's origin, so the offset of the centre is taken out before scaling.
  // Mass 4, centre (1, 0) and sum 10 leave 6, and an authored mass of 2 halves that to 3.
  inertia_ = (inertia - mass * b2Dot(centre, centre)) * scale;
  massKnown_ = true;
  applyMassData();
}

float Rigidbody2D::mass() const {
  if (settings_.mass > 0) return settings_.mass;
  return native_->body ? native_->body->GetMass() : 0;
}

void Rigidbody2D::setType(BodyType type) {
  settings_.type = type;
  if (!native_->body) return;
  native_->body->SetType(toBox2d(type));
  // Box2D's SetType recomputes mass from the fixture densities, so the settled values have to be
  // put back afterwards.
  applyMassData();
  wake();
}

void Rigidbody2D::setLinearDrag(float drag) {
  if (!accept(drag, "drag")) return;
  settings_.linearDrag = drag;
  // While overridden_ is set, the live damping is left alone and the new value is only recorded in
  // the settings and the saved field. Angular drag and gravity scale follow the same rule.
  if (native_->body && !overridden_) native_->body->SetLinearDamping(drag);
  savedLinearDamping_ = drag;
}

void Rigidbody2D::setAngularDrag(float drag) {
  if (!accept(drag, "angular drag")) return;
  settings_.angularDrag = drag;
  if (native_->body && !overridden_) native_->body->SetAngularDamping(drag);
  savedAngularDamping_ = drag;
}

void Rigidbody2D::setContinuous(bool continuous) {
  settings_.continuous = continuous;
  // Only switching off reaches the native body here. Switching on is recorded in the settings.
  if (native_->body && !continuous) native_->body->SetBullet(false);
}

void Rigidbody2D::setGravityScale(float scale) {
  if (!accept(scale, "gravity scale")) return;
  settings_.gravityScale = scale;
  if (native_->body && !overridden_) native_->body->SetGravityScale(scale);
  savedGravityScale_ = scale;
}

void Rigidbody2D::setConstraints(int bits) {
  bits &= freeze::kAll;
  int old = settings_.constraints;
  settings_.constraints = bits;
  if (!native_->body) return;
  if ((old ^ bits) & freeze::kRotation) native_->body->SetFixedRotation((bits & freeze::kRotation) != 0);
  // The pin is taken when none of the position bits now set was set before, so repeating the same
  // freeze does not shift it.
  if ((bits & freeze::kPosition) && !(old & freeze::kPosition & bits)) pinnedPosition_ = position();
  if (bits & freeze::kRotation) pinnedAngle_ = native_->body->GetAngle();
  // SetFixedRotation also recomputes mass from the fixtures, so this must come after it.
  applyMassData();
  wake();
}

Vec2 Rigidbody2D::position() const {
  if (!native_->body) return object().position().xy();
  b2Vec2 p = native_->body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (!native_->body) return object().rotation();
  // The Box2D angle grows without limit as the body spins: an angle of 270 degrees is returned as
  // -90.
  return wrapAngle(native_->body->GetAngle() * kDegPerRad);
}

void Rigidbody2D::setRotation(float degrees) {
  if (!accept(degrees, "rotation") || !native_->body) return;
  native_->body->SetTransform(native_->body->GetPosition(), degrees * kRad);
  pinnedAngle_ = native_->body->GetAngle();
  // Written through applyWorldPose so that poseWritten is not called back. The native angle keeps
  // whole turns, the object gets the wrapped one: 450 is stored there as 90.
  object().applyWorldPose(object().position().xy(), wrapAngle(degrees));
  wake();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  if (!native_->body) return position();
  b2Vec2 c = native_->body->GetWorldCenter();
  return {c.x, c.y};
}

Vec2 Rigidbody2D::velocity() const {
  if (!native_->body) return {};
  b2Vec2 v = native_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  // Velocity is not remembered before the native body exists; such a call is dropped.
  if (!accept(v, "velocity") || !native_->body) return;
  native_->body->SetLinearVelocity({v.x, v.y});
  wake();
}

float Rigidbody2D::angularVelocity() const { return native_->body ? native_->body->GetAngularVelocity() * kDegPerRad : 0; }

void Rigidbody2D::setAngularVelocity(float dps) {
  if (!accept(dps, "angular velocity") || !native_->body) return;
  native_->body->SetAngularVelocity(dps * kRad);
  wake();
}

Vec2 Rigidbody2D::pointVelocity(Vec2 p) const {
  if (!native_->body) return {};
  // Includes the spin: a body turning in place at 1 radian per second moves a point 2 units to its
  // right at (0, 2).
  b2Vec2 v = native_->body->GetLinearVelocityFromWorldPoint({p.x, p.y});
  return {v.x, v.y};
}

void Rigidbody2D::addForce(Vec2 f) {
  if (!accept(f, "force") || !native_->body) return;
  // Box2D gathers forces and applies them over the next step, so a lasting push has to be added
  // again for each step. The true wakes a sleeping body.
  native_->body->ApplyForceToCenter({f.x, f.y}, true);
}

void Rigidbody2D::addRelativeForce(Vec2 f) {
  if (!accept(f, "force") || !native_->body) return;
  // Turns the vector from body to world axes without moving it: at 90 degrees, (1, 0) becomes (0,
  // 1).
  b2Vec2 w = native_->body->GetWorldVector({f.x, f.y});
  native_->body->ApplyForceToCenter(w, true);
}

void Rigidbody2D::addForceAtPosition(Vec2 f, Vec2 p) {
  if (!accept(f, "force") || !accept(p, "force point") || !native_->body) return;
  // The point is in world space. Off the centre of mass, the force also turns the body.
  native_->body->ApplyForce({f.x, f.y}, {p.x, p.y}, true);
}

void Rigidbody2D::addTorque(float t) {
  if (!accept(t, "torque") || !native_->body) return;
  native_->body->ApplyTorque(t, true);
}

void Rigidbody2D::addImpulse(Vec2 i) {
  if (!accept(i, "impulse") || !native_->body) return;
  // Unlike a force, this changes velocity at once, by impulse over mass: 6 on a mass of 2 adds 3.
  native_->body->ApplyLinearImpulseToCenter({i.x, i.y}, true);
}

void Rigidbody2D::addRelativeImpulse(Vec2 i) {
  if (!accept(i, "impulse") || !native_->body) return;
  native_->body->ApplyLinearImpulseToCenter(native_->body->GetWorldVector({i.x, i.y}), true);
}

void Rigidbody2D::addImpulseAtPosition(Vec2 i, Vec2 p) {
  if (!accept(i, "impulse") || !accept(p, "impulse point") || !native_->body) return;
  native_->body->ApplyLinearImpulse({i.x, i.y}, {p.x, p.y}, true);
}

void Rigidbody2D::addAngularImpulse(float i) {
  if (!accept(i, "angular impulse") || !native_->body) return;
  native_->body->ApplyAngularImpulse(i, true);
}

void Rigidbody2D::movePosition(Vec2 target) {
  if (!accept(target, "move target")) return;
  // Only records the target; the body does not move in this call. A second call replaces the
  // first, and switching the body off or on drops it.
  moveTarget_ = target;
  hasMoveTarget_ = true;
}

void Rigidbody2D::moveRotation(float degrees) {
  if (!accept(degrees, "rotation target")) return;
  // Kept as given, without wrapping, so 450 stays 450.
  rotationTarget_ = degrees;
  hasRotationTarget_ = true;
}

}  // namespace qv

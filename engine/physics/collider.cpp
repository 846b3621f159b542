// Colliders: shapes on the nearest body at or above their object, rebuilt when their object's
// scale, their size or their placement on the body changes.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/internal/box2d.h"

namespace qv {

namespace {
// Turns collider settings into Box2D fixtures and keeps them in step with the object. Activation
// finds the owning body, or falls back to a private static one, and rebuild() then drops the old
// fixtures and has the subclass's buildShapes() add new ones through addPolygon() and addCircle().
// Setters that alter geometry or density only set dirty_ and leave the work to the next rebuild(),
// while trigger, friction and restitution are written straight to the live fixtures. The fixture
// list in Native is the shared state: an empty list means the collider has no presence in the
// solver.
constexpr float kRad = 1.0f / kDegPerRad;
// Smallest half-extent or radius, after scaling, that still gets a shape.
constexpr float kMinExtent = 0.002f;

// Offset is added before scaling, so it stretches with the object. Local (0.5, 0) with offset (1,
// 0), scale (2, 1), angle 90 and origin (0, 3) becomes (3, 0), turns to (0, 3) and lands on (0,
// 6).
b2Vec2 place(Vec2 local, const Vec2& offset, Vec2 scale, float angleDeg, Vec2 origin) {
  Vec2 p{(local.x + offset.x) * scale.x, (local.y + offset.y) * scale.y};
  Vec2 r = rotate(p, angleDeg) + origin;
  return {r.x, r.y};
}

// Positive for counter-clockwise points, negative for clockwise; callers use the sign to detect
// mirroring.
float signedArea(const std::vector<Vec2>& pts) {
  float a = 0;
  for (size_t i = 0; i < pts.size(); ++i) a += cross(pts[i], pts[(i + 1) % pts.size()]);
  return a * 0.5f;
}

// Splits a simple polygon (counter-clockwise) into triangles by ear clipping.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> pts) {
  std::vector<std::array<Vec2, 3>> tris;
  auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
  };
  // Each pass removes one point, so five points take two passes plus the final triangle; the guard
  // bounds the loop.
  int guard = 0;
  while (pts.size() > 3 && guard++ < 1000) {
    size_t n = pts.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      // Adding n before subtracting keeps the unsigned index from wrapping: with n = 5, i = 0
      // gives 4.
      Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
      // A reflex or straight corner cannot be an ear.
      if (cross(b - a, c - b) <= 0) continue;
      bool ear = true;
      for (size_t j = 0; j < n && ear; ++j)
        if (j != i && j != (i + n - 1) % n && j != (i + 1) % n && inside(pts[j], a, b, c)) ear = false;
      if (!ear) continue;
      tris.push_back({a, b, c});
      // The erase shifts the indices, so the search starts again on the shortened outline.
      pts.erase(pts.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  if (pts.size() == 3) tris.push_back({pts[0], pts[1], pts[2]});
  return tris;
}

// Expects counter-clockwise points, since a right turn counts as a dent. Collinear points pass.
bool isConvex(const std::vector<Vec2>& pts) {
  size_t n = pts.size();
  for (size_t i = 0; i < n; ++i)
    if (cross(pts[(i + 1) % n] - pts[i], pts[(i + 2) % n] - pts[(i + 1) % n]) < 0) return false;
  return true;
}

// Puts a shape, with the collider's material, on the body being built.
void addFixture(Collider2D& collider, Collider2D::Native& native, const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = collider.density();
  def.friction = collider.friction();
  def.restitution = collider.restitution();
  def.isSensor = collider.isTrigger();
  // Lets code holding only a fixture get back to its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  // Box2D clones the shape, so callers may pass one from their stack. The target is set only while
  // rebuild() runs buildShapes().
  native.fixtures.push_back(native.target->CreateFixture(&def));
}

}  // namespace

Collider2D::Collider2D() : native_(std::make_unique<Native>()) {}
// Defined here because unique_ptr needs the complete Native type to delete it.
Collider2D::~Collider2D() = default;

bool Collider2D::live() const { return !native_->fixtures.empty(); }

PhysicsWorld& Collider2D::world() const { return object().engine().physics(); }

void Collider2D::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // On an inactive object the flag is only stored; activated() rebuilds and reads it then.
  if (!object().activeInHierarchy()) return;
  if (enabled) {
    dirty_ = true;
    rebuild();
  } else {
    destroyFixtures();
    // Box2D recomputes mass when fixtures go, so the body must apply its own mass data again.
    if (body_) body_->applyMassData();
  }
}

void Collider2D::setTrigger(bool trigger) {
  trigger_ = trigger;
  for (b2Fixture* f : native_->fixtures) f->SetSensor(trigger);
}

void Collider2D::setOffset(Vec2 offset) {
  if (!isFinite(offset)) return;
  // Touches only fields, so subclass constructors can call this before there is an object.
  offset_ = offset;
  markDirty();
}

void Collider2D::setFriction(float friction) {
  friction_ = friction;
  for (b2Fixture* f : native_->fixtures) f->SetFriction(friction);
}

void Collider2D::setRestitution(float restitution) {
  restitution_ = restitution;
  for (b2Fixture* f : native_->fixtures) f->SetRestitution(restitution);
}

void Collider2D::setDensity(float density) {
  density_ = density;
  markDirty();
}

// Without a body, or on the body's own object, origin and angle stay zero. Otherwise they are
// relative to the body: a body at (1, 0) turned 90 degrees sees a collider object at (1, 2) as
// origin (2, 0).
Collider2D::Placement Collider2D::placement() const {
  Vec3 s = object().lossyScale();
  Placement p{{}, 0, {s.x, s.y}};
  GameObject* bodyObject = body_ ? &body_->object() : nullptr;
  if (bodyObject && bodyObject != &object()) {
    Vec2 world = object().position().xy();
    p.origin = rotate(world - bodyObject->position().xy(), -bodyObject->rotation());
    p.angle = wrapAngle(object().rotation() - bodyObject->rotation());
  }
  return p;
}

void Collider2D::activated() {
  // Registration outlasts deactivation and ends in destroying(), so reactivating must not add the
  // collider twice.
  if (!registered_) {
    world().addCollider(*this);
    registered_ = true;
  }
  // Searched afresh on each activation, nearest object first, so an earlier result is not kept.
  body_ = nullptr;
  for (GameObject* o = &object(); o; o = o->parent())
    if (o->body()) {
      body_ = o->body();
      break;
    }
  // The collider may activate before its body does, and rebuild() needs the solver's body to
  // exist.
  if (body_) body_->ensureCreated();
  dirty_ = true;
  rebuild();
}

void Collider2D::deactivated() {
  destroyFixtures();
  // The static body is kept for reuse; rebuild() enables it again.
  if (native_->staticBody) native_->staticBody->SetEnabled(false);
}

void Collider2D::destroying() {
  destroyFixtures();
  if (native_->staticBody) {
    world().native().destroyBody(native_->staticBody);
    native_->staticBody = nullptr;
  }
  if (registered_) world().removeCollider(*this);
  registered_ = false;
}

void Collider2D::layerChanged() { world().refilter(*this); }

void Collider2D::poseWritten() {
  // A static body can simply be moved. A collider on a child of the body has shapes baked in at
  // the old placement, so it needs a rebuild; one on the body's own object moves with the body.
  if (native_->staticBody) {
    Vec3 p = object().position();
    native_->staticBody->SetTransform({p.x, p.y}, object().rotation() * kRad);
  } else if (body_ && &body_->object() != &object()) {
    dirty_ = true;
  }
}

void Collider2D::destroyFixtures() {
  b2Body* owner = nullptr;
  for (b2Fixture* f : native_->fixtures) {
    owner = f->GetBody();
    // Must come before DestroyFixture, which frees the fixture.
    world().native().forgetFixture(f);
    owner->DestroyFixture(f);
  }
  native_->fixtures.clear();
}

bool Collider2D::addPolygon(const std::vector<Vec2>& points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  std::vector<b2Vec2> pts;
  for (Vec2 p : points) pts.push_back({p.x, p.y});
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) area += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
  // The sum is twice the area, hence the half. A triangle with two 0.004 legs has area 0.000008
  // and is refused.
  if (std::fabs(area) * 0.5f < 1e-5f) return false;
  // Box2D welds points closer than half a slop and asserts on what is left.
  for (size_t i = 0; i < pts.size(); ++i)
    for (size_t j = i + 1; j < pts.size(); ++j)
      if (b2DistanceSquared(pts[i], pts[j]) < b2_linearSlop * b2_linearSlop) return false;
  b2PolygonShape shape;
  shape.Set(pts.data(), static_cast<int32>(pts.size()));
  addFixture(*this, *native_, shape);
  return true;
}

void Collider2D::addCircle(Vec2 centre, float radius) {
  b2CircleShape shape;
  shape.m_radius = radius;
  shape.m_p = {centre.x, centre.y};
  addFixture(*this, *native_, shape);
}

// Cheap to call repeatedly: with dirty_ clear and the placement unchanged it returns before
// touching the solver.
void Collider2D::rebuild() {
  if (!object().activeInHierarchy() || object().destroyed()) return;
  if (!dirty_) {
    // Follow the object's scale and placement every step.
    Placement now = placement();
    if (now.scale == built_.scale && now.origin == built_.origin && now.angle == built_.angle) return;
  }
  dirty_ = false;
  destroyFixtures();
  // Comes after the old fixtures are gone, so a disabled collider ends up with none. Enabling sets
  // dirty_ again.
  if (!enabled_) return;
  b2Body* target = nullptr;
  if (body_) {
    target = body_->native().body;
  } else {
    Vec3 p = object().position();
    if (!native_->staticBody) native_->staticBody = world().native().createStaticBody(p.xy(), object().rotation());
    native_->staticBody->SetTransform({p.x, p.y}, object().rotation() * kRad);
    native_->staticBody->SetEnabled(true);
    target = native_->staticBody;
  }
  if (!target) return;
  // Recorded even if buildShapes() adds nothing, so a collider of zero size is not retried until
  // something changes.
  built_ = placement();
  Placement shapePlacement = built_;
  if (!body_) shapePlacement.origin = {}, shapePlacement.angle = 0;
  native_->target = target;
  buildShapes(shapePlacement);
  native_->target = nullptr;
  if (body_) body_->applyMassData();
}

bool Collider2D::overlapPoint(Vec2 p) const {
  for (b2Fixture* f : native_->fixtures)
    if (f->TestPoint({p.x, p.y})) return true;
  return false;
}

// Merges the boxes of all fixtures, as a concave polygon may have several. The outputs are left
// untouched when it returns false.
bool Collider2D::worldBounds(Vec2& lower, Vec2& upper) const {
  if (native_->fixtures.empty()) return false;
  bool first = true;
  for (b2Fixture* f : native_->fixtures) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    if (first) {
      lower = {box.lowerBound.x, box.lowerBound.y};
      upper = {box.upperBound.x, box.upperBound.y};
      first = false;
    } else {
      lower = {std::min(lower.x, box.lowerBound.x), std::min(lower.y, box.lowerBound.y)};
      upper = {std::max(upper.x, box.upperBound.x), std::max(upper.y, box.upperBound.y)};
    }
  }
  return true;
}


// ---------------------------------------------------------------------------------------------

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, float cornerRadius) : size_(size), cornerRadius_(cornerRadius) {
  setOffset(offset);
}

void BoxCollider2D::setSize(Vec2 size) {
  if (!isFinite(size)) return;
  size_ = size;
  markDirty();
}

void BoxCollider2D::buildShapes(const Placement& pl) {
  // Size keeps its sign here while scale loses it below, so a negative size is rejected but a
  // mirrored one is not: size (2, 1) at scale (-1, 1) gives 1 and 0.5.
  float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  // Zero or negative sizes switch the collider off rather than feed Box2D a degenerate box.
  if (hx * std::fabs(pl.scale.x) < kMinExtent || hy * std::fabs(pl.scale.y) < kMinExtent) return;
  std::vector<Vec2> pts;
  for (Vec2 c : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}}) {
    b2Vec2 w = place(c, offset(), pl.scale, pl.angle, pl.origin);
    pts.push_back({w.x, w.y});
  }
  // A mirrored box winds clockwise; Box2D wants counter-clockwise.
  if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  (void)cornerRadius_;
  addPolygon(pts);
}

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : radius_(radius) { setOffset(offset); }

void CircleCollider2D::setRadius(float radius) {
  if (!std::isfinite(radius)) return;
  radius_ = radius;
  markDirty();
}

void CircleCollider2D::buildShapes(const Placement& pl) {
  // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3) gives
  // 1.5.
  float scale = std::max(std::fabs(pl.scale.x), std::fabs(pl.scale.y));
  float r = radius_ * scale;
  if (r < kMinExtent) return;
  b2Vec2 centre = place({0, 0}, offset(), pl.scale, pl.angle, pl.origin);
  addCircle({centre.x, centre.y}, r);
}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, Vec2 offset) : points_(std::move(points)) {
  setOffset(offset);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  markDirty();
}

void PolygonCollider2D::buildShapes(const Placement& pl) {
  if (points_.size() < 3) return;
  std::vector<Vec2> scaled;
  for (Vec2 p : points_) {
    b2Vec2 w = place(p, offset(), pl.scale, pl.angle, pl.origin);
    scaled.push_back({w.x, w.y});
  }
  // Both isConvex() and triangulate() rely on counter-clockwise order, which a mirrored scale or
  // the caller's points may break.
  if (signedArea(scaled) < 0) std::reverse(scaled.begin(), scaled.end());
  // One fixture when possible. A refused addPolygon() adds nothing, so falling through to
  // triangles cannot duplicate the shape.
  if (scaled.size() <= b2_maxPolygonVertices && isConvex(scaled) && addPolygon(scaled)) return;
  // Each triangle is checked on its own; slivers that are too small are skipped and the rest still
  // go in.
  for (auto& tri : triangulate(scaled)) addPolygon({tri[0], tri[1], tri[2]});
}

}  // namespace qv

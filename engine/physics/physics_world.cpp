#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/internal/box2d.h"

namespace qv {

namespace {
constexpr float kRad = 1.0f / kDegPerRad;
// Stay a little under Box2D's per-step caps (2 units, 90 degrees) so the solver never clamps a move.
constexpr float kMaxMovePerStep = 1.9f;
constexpr float kMaxTurnPerStep = 85.0f * kRad;

// Continuous collision against moving bodies is the dearest part of a step, and only a body that
// moves far in one step can pass through another unseen: its fastest point, at the velocities the
// solver starts from, travels further than a thin part is wide.
bool sweepsFar(const b2Body& b, float dt) {
  // Metres: a quarter of the thinnest parts (a blade, a forearm, about 0.2). Two parts closing on
  // each other, each just under it, still overlap in some step; at 0.2 blows passed through limbs
  // unseen and fights with life bars ran about 3 s longer than with continuous collision throughout.
  constexpr float kThinPart = 0.05f;
  b2Vec2 centre = b.GetWorldCenter();
  float reach = 0;
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      const b2AABB& box = f->GetAABB(child);
      float dx = std::max(std::fabs(box.lowerBound.x - centre.x), std::fabs(box.upperBound.x - centre.x));
      float dy = std::max(std::fabs(box.lowerBound.y - centre.y), std::fabs(box.upperBound.y - centre.y));
      reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
    }
  }
  float speed = b.GetLinearVelocity().Length() + std::fabs(b.GetAngularVelocity()) * reach;
  return speed * dt > kThinPart;
}

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

struct ContactEvent {
  Ref<Collider2D> a, b;
  bool begin;
  bool trigger;
  std::array<Vec2, b2_maxManifoldPoints> points{};  // the first `pointCount` of them
  int pointCount = 0;
  Vec2 velocityA, velocityB;  // at the first point, before the solver
};

struct TriggerPair {
  Ref<Collider2D> a, b;
  b2Fixture* fa;
  b2Fixture* fb;
  bool fresh;  // began this step: stay starts with the next one
  bool reshaped = false;  // its fixture was rebuilt this step; ends unless the new one still touches
};

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
  PhysicsWorld* owner = nullptr;
  std::vector<ContactEvent> events;
  std::vector<TriggerPair> triggers;
  // Reused every step, so a step allocates nothing once warm.
  std::vector<ContactEvent> delivering;
  std::vector<TriggerPair> staying;
  std::vector<std::pair<Component*, Rigidbody2D*>> pushed;
  // Set while colliders rebuild their shapes before a step: a trigger that changes size keeps its pairs.
  bool reshaping = false;

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) return true;
    return owner->layersCollide(a->object().layer(), b->object().layer());
  }

  void record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b || owner->engine().unloading()) return;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    ContactEvent e{Ref<Collider2D>(a), Ref<Collider2D>(b), begin, trigger};
    if (trigger) {
      if (begin && carryOver(a, b, fa, fb)) return;
      if (!begin && reshaping) {
        for (TriggerPair& t : triggers)
          if (t.fa == fa && t.fb == fb) t.reshaped = true;
        return;
      }
      if (begin) {
        triggers.push_back({e.a, e.b, fa, fb, true});
      } else if (std::erase_if(triggers, [&](const TriggerPair& t) { return t.fa == fa && t.fb == fb; }) == 0) {
        return;  // already ended when its fixture was forgotten
      }
    } else if (begin) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      int n = contact->GetManifold()->pointCount;
      for (int i = 0; i < n; ++i) e.points[static_cast<size_t>(i)] = {wm.points[i].x, wm.points[i].y};
      e.pointCount = n;
      b2Vec2 p = n > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
      b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
      b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(p);
      e.velocityA = {va.x, va.y};
      e.velocityB = {vb.x, vb.y};
    }
    events.push_back(std::move(e));
  }

  // A pair whose fixture was rebuilt and touches again goes on as it was, with no exit and enter.
  bool carryOver(Collider2D* a, Collider2D* b, b2Fixture* fa, b2Fixture* fb) {
    for (TriggerPair& t : triggers) {
      if (!t.reshaped) continue;
      bool same = t.a.get() == a && t.b.get() == b;
      bool swapped = t.a.get() == b && t.b.get() == a;
      if (!same && !swapped) continue;
      t.a = a, t.b = b, t.fa = fa, t.fb = fb;
      t.reshaped = false;
      return true;
    }
    return false;
  }

  // After the step: a rebuilt pair that no longer touches ends now.
  void endReshapedPairs() {
    for (const TriggerPair& t : triggers)
      if (t.reshaped) events.push_back({t.a, t.b, false, true});
    std::erase_if(triggers, [](const TriggerPair& t) { return t.reshaped; });
  }

  void BeginContact(b2Contact* c) override { record(c, true); }
  void EndContact(b2Contact* c) override { record(c, false); }

  // Box2D takes joints down with their bodies: forget ours before the pointer dangles.
  void SayGoodbye(b2Joint* joint) override {
    if (uintptr_t p = joint->GetUserData().pointer) reinterpret_cast<Joint2D*>(p)->native_->joint = nullptr;
  }
  void SayGoodbye(b2Fixture*) override {}
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), native_(std::make_unique<Native>(*this)), impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  matrix_.fill(0xffffffffu);
  native_->world.SetContactListener(impl_.get());
  native_->world.SetContactFilter(impl_.get());
  native_->world.SetDestructionListener(impl_.get());
  // Fighters are held still by move requests; a sleeping body would drop them.
  native_->world.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
  native_->world.SetContactListener(nullptr);
  native_->world.SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = native_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) {
  if (!isFinite(g)) return;
  native_->world.SetGravity({g.x, g.y});
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    logError("layer out of range 0..31 in the collision matrix");
    return;
  }
  uint32_t ba = 1u << b, bb = 1u << a;
  matrix_[a] = collide ? matrix_[a] | ba : matrix_[a] & ~ba;
  matrix_[b] = collide ? matrix_[b] | bb : matrix_[b] & ~bb;
  for (Collider2D* c : colliders_) refilter(*c);
}

bool PhysicsWorld::layersCollide(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }

void PhysicsWorld::setAllLayersCollide(bool collide) {
  matrix_.fill(collide ? 0xffffffffu : 0u);
  for (Collider2D* c : colliders_) refilter(*c);
}

void PhysicsWorld::refilter(Collider2D& c) {
  for (b2Fixture* f : c.native_->fixtures) f->Refilter();
}

int PhysicsWorld::bodyCount() const { return native_->world.GetBodyCount(); }

PhysicsWorld::Native& PhysicsWorld::native() { return *native_; }

PhysicsWorld::Native::Native(PhysicsWorld& owner) : owner(owner), world(b2Vec2(0, -9.81f)) {}

b2Body* PhysicsWorld::Native::createStaticBody(Vec2 p, float degrees) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(p.x, p.y);
  def.angle = degrees * kRad;
  return world.CreateBody(&def);
}

void PhysicsWorld::Native::destroyBody(b2Body* body) {
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) forgetFixture(f);
  world.DestroyBody(body);
}

void PhysicsWorld::Native::forgetFixture(b2Fixture* f) {
  Impl& impl = *owner.impl_;
  // A fixture leaving ends its triggers now, for the parties still alive; one rebuilt before the step
  // hands them to its successor if it still touches.
  for (auto it = impl.triggers.begin(); it != impl.triggers.end();) {
    if ((it->fa == f || it->fb == f) && impl.reshaping) {
      it->reshaped = true;
      ++it;
    } else if (it->fa == f || it->fb == f) {
      if (!owner.engine_.unloading()) impl.events.push_back({it->a, it->b, false, true});
      it = impl.triggers.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld::addCollider(Collider2D& c) { colliders_.push_back(&c); }
void PhysicsWorld::removeCollider(Collider2D& c) { std::erase(colliders_, &c); }
void PhysicsWorld::addBody(Rigidbody2D& b) { bodies_.push_back(&b); }
void PhysicsWorld::removeBody(Rigidbody2D& b) { std::erase(bodies_, &b); }
void PhysicsWorld::queueJoint(Joint2D& j) { pendingJoints_.push_back(Ref<Joint2D>(&j)); }

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, uint32_t layerMask) const {
  struct Query : b2QueryCallback {
    b2Vec2 p;
    uint32_t mask;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = colliderOf(f);
      if (c && ((mask >> c->object().layer()) & 1u) && f->TestPoint(p)) hits.push_back(c);
      return true;
    }
  } q;
  q.p = {point.x, point.y};
  q.mask = layerMask;
  b2AABB box;
  box.lowerBound = q.p - b2Vec2(0.001f, 0.001f);
  box.upperBound = q.p + b2Vec2(0.001f, 0.001f);
  native_->world.QueryAABB(&q, box);
  Collider2D* best = nullptr;
  int64_t bestRank = 0;
  for (Collider2D* c : q.hits) {
    if (!c->enabled() || !c->object().activeInHierarchy()) continue;
    int64_t rank = drawRank ? drawRank(c->object()) : static_cast<int64_t>(-c->object().position().z * 1000.0f);
    if (!best || rank > bestRank || (rank == bestRank && c->serial() > best->serial())) {
      best = c;
      bestRank = rank;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::step(float dt) {
  lastDt_ = dt;
  for (auto& j : pendingJoints_)
    if (Joint2D* joint = j.get(); joint && joint->pending_) joint->create();
  pendingJoints_.clear();
  impl_->reshaping = true;
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->rebuild();
  impl_->reshaping = false;
  for (Rigidbody2D* b : bodies_) b->settleMass();
  applyEffectors(dt);
  beforeSolve(dt);
  native_->world.Step(dt, velocityIterations, positionIterations);
  impl_->endReshapedPairs();
  afterSolve();
  dispatchEvents();
}

void PhysicsWorld::stepSolverOnly(float dt) {
  native_->world.Step(dt, velocityIterations, positionIterations);
  impl_->events.clear();
}

void PhysicsWorld::applyEffectors(float dt) {
  (void)dt;
  if (impl_->triggers.empty()) return;
  auto& pushed = impl_->pushed;  // one push per effector and body
  pushed.clear();
  for (const TriggerPair& t : impl_->triggers) {
    for (int side = 0; side < 2; ++side) {
      Collider2D* area = side == 0 ? t.a.get() : t.b.get();
      Collider2D* other = side == 0 ? t.b.get() : t.a.get();
      if (!area || !other || !area->isTrigger() || !area->object().activeInHierarchy()) continue;
      Rigidbody2D* body = other->attachedBody();
      if (!body || !body->native().body || body->type() != BodyType::Dynamic) continue;
      uint32_t bit = 1u << body->object().layer();
      if (auto* pe = area->object().get<PointEffector2D>(); pe && pe->enabled && (pe->colliderMask & bit)) {
        if (std::find(pushed.begin(), pushed.end(), std::make_pair<Component*, Rigidbody2D*>(pe, std::move(body))) ==
            pushed.end()) {
          pushed.push_back({pe, body});
          Vec2 centre = area->object().transformPoint(area->offset());
          Vec2 away = body->worldCenterOfMass() - centre;
          float d = away.length();
          float magnitude = pe->forceMagnitude;
          if (pe->falloff && d > 0.01f) magnitude /= d;
          body->addForce(away.normalized() * magnitude);
          if (pe->drag > 0) body->addForce(body->velocity() * (-pe->drag * body->mass()));
        }
      }
      if (auto* ae = area->object().get<AreaEffector2D>(); ae && ae->enabled && (ae->colliderMask & bit)) {
        if (std::find(pushed.begin(), pushed.end(), std::make_pair<Component*, Rigidbody2D*>(ae, std::move(body))) ==
            pushed.end()) {
          pushed.push_back({ae, body});
          Vec2 dir = rotate({1, 0}, area->object().rotation() + ae->forceAngle);
          body->addForce(dir * ae->forceMagnitude);
          if (ae->drag > 0) body->addForce(body->velocity() * (-ae->drag * body->mass()));
        }
      }
    }
  }
}

void PhysicsWorld::beforeSolve(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->native_->body;
    if (!b || !b->IsEnabled()) continue;
    int bits = rb->settings_.constraints;
    if (rb->hasMoveTarget_ || rb->hasRotationTarget_) {
      rb->savedGravityScale_ = rb->settings_.gravityScale;
      rb->savedLinearDamping_ = rb->settings_.linearDrag;
      rb->savedAngularDamping_ = rb->settings_.angularDrag;
    }
    if (rb->hasMoveTarget_) {
      rb->hasMoveTarget_ = false;
      b2Vec2 target(rb->moveTarget_.x, rb->moveTarget_.y);
      b2Vec2 delta = target - b->GetPosition();
      if (delta.Length() > kMaxMovePerStep) {
        // Too far for one step of the solver: jump there and keep the velocity.
        b->SetTransform(target, b->GetAngle());
        rb->object().applyWorldPose({target.x, target.y}, rb->rotation());
      } else {
        b->SetLinearVelocity((1.0f / dt) * delta);
        b->SetGravityScale(0);
        b->SetLinearDamping(0);
        rb->overridden_ = true;
      }
    }
    if (rb->hasRotationTarget_) {
      rb->hasRotationTarget_ = false;
      float current = b->GetAngle();
      float delta = wrapAngle(rb->rotationTarget_ - current * kDegPerRad) * kRad;
      if (std::fabs(delta) > kMaxTurnPerStep) {
        b->SetTransform(b->GetPosition(), current + delta);
      } else if (!(bits & freeze::kRotation)) {
        b->SetAngularVelocity(delta / dt);
        b->SetAngularDamping(0);
        rb->overridden_ = true;
      }
    }
    if (bits & freeze::kPosition) {
      b2Vec2 v = b->GetLinearVelocity();
      if (bits & freeze::kPositionX) v.x = 0;
      if (bits & freeze::kPositionY) v.y = 0;
      b->SetLinearVelocity(v);
    }
    if (bits & freeze::kRotation) b->SetAngularVelocity(0);
    b->SetAwake(true);
    if (rb->settings_.continuous) b->SetBullet(sweepsFar(*b, dt));
  }
}


void PhysicsWorld::afterSolve() {
  // The parts of one fighter hang from one parent: its frame is read once for all of them. Writing a
  // body's pose moves only it and what hangs under it, never the parent of the next body that has
  // the same parent.
  const GameObject* framed = nullptr;
  WorldFrame frame;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->native_->body;
    if (!b || !b->IsEnabled()) continue;
    if (rb->overridden_) {
      rb->overridden_ = false;
      b->SetGravityScale(rb->settings_.gravityScale);
      b->SetLinearDamping(rb->settings_.linearDrag);
      b->SetAngularDamping(rb->settings_.angularDrag);
    }
    int bits = rb->settings_.constraints;
    if (bits & freeze::kPosition) {
      // Pinned: put the frozen coordinates back, keep the contacts.
      b2Vec2 p = b->GetPosition();
      b2Vec2 v = b->GetLinearVelocity();
      if (bits & freeze::kPositionX) p.x = rb->pinnedPosition_.x, v.x = 0;
      if (bits & freeze::kPositionY) p.y = rb->pinnedPosition_.y, v.y = 0;
      float angle = (bits & freeze::kRotation) ? rb->pinnedAngle_ : b->GetAngle();
      b->SetTransform(p, angle);
      b->SetLinearVelocity(v);
    } else {
      rb->pinnedPosition_ = rb->position();
    }
    if (!(bits & freeze::kRotation)) rb->pinnedAngle_ = b->GetAngle();
    if (b->GetType() == b2_staticBody) continue;
    b2Vec2 p = b->GetPosition();
    GameObject& o = rb->object();
    float degrees = wrapAngle(b->GetAngle() * kDegPerRad);
    if (GameObject* parent = o.parent()) {
      if (parent != framed) frame = parent->frame(), framed = parent;
      o.applyWorldPose({p.x, p.y}, degrees, frame);
    } else {
      o.applyWorldPose({p.x, p.y}, degrees);
    }
  }
}

void PhysicsWorld::dispatchEvents() {
  // Callbacks may disable colliders or destroy fixtures, which adds events: take the list first.
  std::vector<ContactEvent>& events = impl_->delivering;
  events.clear();
  events.swap(impl_->events);
  Collision c;  // one for every delivery, so its points keep their room
  for (ContactEvent& e : events) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    for (int side = 0; side < 2; ++side) {
      Collider2D* own = side == 0 ? a : b;
      Collider2D* other = side == 0 ? b : a;
      if (!own || !other) continue;
      GameObject& receiver = own->object();
      GameObject* bodyObject = own->attachedBody() ? &own->attachedBody()->object() : nullptr;
      if (e.trigger) {
        int kind = e.begin ? 0 : 2;
        engine_.deliverTrigger(receiver, kind, *other);
        if (bodyObject && bodyObject != &receiver && (other = side == 0 ? e.b.get() : e.a.get()))
          engine_.deliverTrigger(*bodyObject, kind, *other);
      } else {
        c.collider = other;
        c.ownCollider = own;
        c.body = other->attachedBody();
        c.object = &other->object();
        c.bodyObject = c.body ? &c.body->object() : c.object;
        c.points.assign(e.points.begin(), e.points.begin() + e.pointCount);
        c.relativeVelocity = side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        engine_.deliverCollision(receiver, e.begin, c);
        if (bodyObject && bodyObject != &receiver && e.a && e.b) engine_.deliverCollision(*bodyObject, e.begin, c);
      }
      a = e.a.get();
      b = e.b.get();
    }
  }
  // Stay, for the pairs that were already overlapping before this step.
  std::vector<TriggerPair>& pairs = impl_->staying;
  pairs = impl_->triggers;
  for (TriggerPair& t : impl_->triggers) t.fresh = false;
  for (const TriggerPair& t : pairs) {
    if (t.fresh) continue;
    Collider2D* a = t.a.get();
    Collider2D* b = t.b.get();
    if (a && b) engine_.deliverTrigger(a->object(), 1, *b);
    a = t.a.get();
    b = t.b.get();
    if (a && b) engine_.deliverTrigger(b->object(), 1, *a);
  }
}

}  // namespace qv

#include "weapons/fighter_transfer.h"

#include <algorithm>

#include "core/arena_table.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv::transfer {

namespace {

struct Box {
  Vec2 lower, upper;
  bool overlaps(const Box& o) const {
    // Resting contact is not an overlap.
    constexpr float kSlack = 1e-3f;
    return lower.x < o.upper.x - kSlack && o.lower.x < upper.x - kSlack && lower.y < o.upper.y - kSlack &&
           o.lower.y < upper.y - kSlack;
  }
  Box moved(Vec2 by) const { return {lower + by, upper + by}; }
};

Box boundsOf(const std::vector<Vec2>& points) {
  Box b{points.front(), points.front()};
  for (Vec2 p : points) {
    b.lower = {std::min(b.lower.x, p.x), std::min(b.lower.y, p.y)};
    b.upper = {std::max(b.upper.x, p.x), std::max(b.upper.y, p.y)};
  }
  return b;
}

// The world box of a collider's shape from its geometry, so it is known with the collider off too.
std::optional<Box> shapeBox(const Collider2D& c) {
  const GameObject& o = c.object();
  std::vector<Vec2> corners;
  if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
    Vec2 h = box->size() * 0.5f;
    for (Vec2 k : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
      corners.push_back(o.transformPoint(k + c.offset()));
  } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    Vec3 s = o.lossyScale();
    float r = circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
    Vec2 centre = o.transformPoint(c.offset());
    corners = {centre - Vec2{r, r}, centre + Vec2{r, r}};
  } else if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c)) {
    for (Vec2 p : polygon->points()) corners.push_back(o.transformPoint(p + c.offset()));
  }
  if (corners.empty()) return std::nullopt;
  return boundsOf(corners);
}

// What the bodies occupy: the shapes of their solid colliders, on or off.
std::vector<Box> footprint(GameObject& root, const std::vector<Rigidbody2D*>& bodies) {
  std::vector<Box> boxes;
  root.visit(
      [&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        std::vector<Collider2D*> colliders;
        o.getAll(colliders);
        for (Collider2D* c : colliders) {
          if (c->isTrigger() || std::find(bodies.begin(), bodies.end(), c->attachedBody()) == bodies.end()) continue;
          if (auto box = shapeBox(*c)) boxes.push_back(*box);
        }
      },
      false);
  return boxes;
}

// Ground and walls: the live solid colliders without a moving body, outside the fighter.
std::vector<Box> solids(GameObject& root) {
  std::vector<Box> boxes;
  for (Collider2D* c : root.engine().findBehaviours<Collider2D>()) {
    if (!c->enabled() || c->isTrigger() || c->object().isDescendantOf(&root)) continue;
    if (c->attachedBody() && c->attachedBody()->type() != BodyType::Static) continue;
    Box b;
    if (c->worldBounds(b.lower, b.upper)) boxes.push_back(b);
  }
  return boxes;
}

// Beyond the arena's walls or below its kill zone's top a fighter would be out of the fight at once.
bool insidePlayArea(const std::vector<Box>& shapes, Vec2 landing) {
  const std::optional<PlayArea>& area = playArea();
  if (!area) return true;
  for (const Box& shape : shapes) {
    Box at = shape.moved(landing);
    if (!area->contains(at.lower, at.upper)) return false;
  }
  return true;
}

}  // namespace

bool everyBody(const GameObject&) { return true; }

GameObject* ownerOf(GameObject& part) {
  GameObject* outer = &part;
  while (outer->parent() && outer->parent()->layer() == part.layer()) outer = outer->parent();
  return outer->parent() ? outer->parent() : outer;
}

std::vector<Rigidbody2D*> bodiesOf(GameObject& root, const BodyFilter& keep) {
  std::vector<Rigidbody2D*> bodies;
  root.visit(
      [&](GameObject& o) {
        if (o.body() && o.activeInHierarchy() && keep(o)) bodies.push_back(o.body());
      },
      false);
  return bodies;
}

void setColliders(GameObject& root, bool enabled, std::string_view keep, const BodyFilter& filter) {
  root.visit([&](GameObject& o) {
    if ((!keep.empty() && o.name() == keep) || !filter(o)) return;
    std::vector<Collider2D*> colliders;
    o.getAll(colliders);
    for (Collider2D* c : colliders) c->setEnabled(enabled);
  });
}

std::optional<Vec2> clearLanding(GameObject& root, const std::vector<Rigidbody2D*>& bodies, Vec2 offset) {
  std::vector<Box> shapes = footprint(root, bodies);
  std::vector<Box> ground = solids(root);
  // Each round lifts the fighter out of what it would land in; a ceiling or a wall taller than the
  // lift allows leaves something in the way, and the transfer is refused.
  Vec2 landing = offset;
  for (int round = 0; round < 4; ++round) {
    float lift = 0;
    for (const Box& shape : shapes)
      for (const Box& solid : ground)
        if (shape.moved(landing).overlaps(solid))
          lift = std::max(lift, solid.upper.y - (shape.lower.y + landing.y) + kClearance);
    if (lift == 0) return insidePlayArea(shapes, landing) ? std::optional<Vec2>(landing) : std::nullopt;
    landing.y += lift;
    if (landing.y - offset.y > kMaxLift) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Vec2> moveWhole(GameObject& root, const std::vector<Rigidbody2D*>& bodies, Vec2 offset) {
  std::optional<Vec2> landing = clearLanding(root, bodies, offset);
  if (!landing) return std::nullopt;
  // Targets first: a body whose object sits under another moving body would otherwise move twice.
  std::vector<Vec3> targets;
  for (Rigidbody2D* b : bodies) targets.push_back(b->object().position() + Vec3{*landing, 0});
  for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->object().setPosition(targets[i]);
  return landing;
}

}  // namespace qv::transfer

#include "content/weapon_parts.h"

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

GameObject& addHeldWeapon(Engine& engine, GameObject& root, const char* name, FighterSide side,
                          const WeaponLinks& links, const HeldBody& held) {
  GameObject* hand = links.hand.get();
  GameObject& weapon = addWeaponObject(engine, root, name, side);
  Vec2 handAt = hand ? hand->localPosition().xy() : Vec2{0, 1.624f};
  weapon.setLocalPosition({handAt - rotate(held.grip, held.rotation), -0.03f});
  weapon.setLocalRotation(held.rotation);

  Rigidbody2D::Settings body;
  body.mass = held.mass;
  body.linearDrag = held.drag;
  body.angularDrag = held.drag;
  body.continuous = true;
  weapon.add<Rigidbody2D>(body);
  weapon.add<BoxCollider2D>(held.size, held.colliderOffset, held.cornerRadius);
  if (hand) weapon.add<HingeJoint2D>(hand->body(), held.grip);
  return weapon;
}

SpriteRenderer& addWeaponPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                               Color color, int order) {
  GameObject& o = engine.create(name, &parent);
  o.setLocalPosition({at, -0.01f});
  auto& sprite = o.add<SpriteRenderer>(std::move(shape), size, color);
  sprite.setOrderInLayer(order);
  return sprite;
}

KnockBackParts addKnockBack(Engine& engine, GameObject& weapon, FighterSide side) {
  bool red = side == FighterSide::Red;
  GameObject& push = engine.create("KnockBack", &weapon);
  push.setLayer(weapon.layer());
  auto& area = push.add<CircleCollider2D>(1.0f);
  area.setTrigger(true);
  area.setUsedByEffector(true);
  auto& effector = push.add<PointEffector2D>();
  effector.colliderMask = layer::bit(layer::body(!red));
  return {&effector, &area};
}

Shape polygonShape(std::vector<Vec2> points) {
  Shape s = Shape::of(ShapeKind::Polygon);
  s.polygon = std::move(points);
  return s;
}

Shape crescentShape() {
  constexpr int kSteps = 8;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) {
    float x = -0.5f + static_cast<float>(i) / kSteps;
    points.push_back({x, 0.5f - 4 * x * x});
  }
  for (int i = kSteps - 1; i > 0; --i) {
    float x = -0.5f + static_cast<float>(i) / kSteps;
    points.push_back({x, -2 * x * x});
  }
  return polygonShape(std::move(points));
}

}  // namespace qv

#include "content/weapon_parts.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "weapons/cooldown_weapon.h"

namespace qv {

GameObject& weaponPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                        Color color, int order) {
  GameObject& o = engine.create(name, &parent);
  o.setLocalPosition({at, -0.01f});
  o.add<SpriteRenderer>(std::move(shape), size, color).setOrderInLayer(order);
  return o;
}

Rigidbody2D& holdInHand(GameObject& weapon, const WeaponLinks& links, const HeldBody& held) {
  GameObject* hand = links.hand.get();
  Vec2 handAt = hand ? hand->localPosition().xy() : Vec2{0, 1.624f};
  weapon.setLocalPosition({handAt - held.grip, -0.03f});
  Rigidbody2D::Settings body;
  body.mass = held.mass;
  body.linearDrag = held.drag;
  body.angularDrag = held.drag;
  body.continuous = true;
  auto& rb = weapon.add<Rigidbody2D>(body);
  weapon.add<BoxCollider2D>(held.box);
  if (hand) weapon.add<HingeJoint2D>(hand->body(), held.grip);
  return rb;
}

LineRenderer& chargeMeter(Engine& engine, GameObject& weapon, Vec2 at, Color ready) {
  GameObject& o = engine.create("SwordCharge", &weapon);
  o.setLocalPosition({at, -0.02f});
  o.setLocalScale({1, 0.7f, 1});
  auto& line = o.add<LineRenderer>();
  line.useWorldSpace = false;
  line.setPointCount(2);
  line.setPoint(0, {0, 0, 0});
  line.setPoint(1, {0, 0, 0});
  line.startWidth = line.endWidth = 0.12f;
  line.startColor = ready;
  line.endColor = {1, 1, 1, 1};
  line.setOrderInLayer(2);
  return line;
}

GameObject& gasJet(Engine& engine, GameObject& weapon, Vec2 at) {
  Shape cone = Shape::of(ShapeKind::Polygon);
  cone.polygon = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}};
  GameObject& gas = weaponPiece(engine, weapon, "Gaz", at, cone, {0.5f, 0.9f}, {1, 0.75f, 0.3f, 0.85f}, 1);
  weaponPiece(engine, gas, "Core", {0, 0.1f}, cone, {0.25f, 0.5f}, {1, 1, 0.85f, 0.95f}, 2);
  gas.setActive(false);
  return gas;
}

SpriteRenderer& readyIndicator(Engine& engine, GameObject& weapon, Vec2 at) {
  GameObject& o = weaponPiece(engine, weapon, "symboleUlt", at, Shape::of(ShapeKind::Circle), {0.26f, 0.26f},
                              {1, 1, 1, 1}, 4);
  o.setTag("arme");
  auto& dot = *o.get<SpriteRenderer>();
  dot.outline = {true, {0.1f, 0.1f, 0.1f, 1}, 0.03f};
  return dot;
}

Color sideReadyColor(FighterSide side) { return readyColor(side == FighterSide::Blue); }

}  // namespace qv

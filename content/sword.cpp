#include "content/sword.h"

#include "core/health_bar.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_effects.h"
#include "fighter/hit_resolution.h"
#include "weapons/sword.h"

namespace qv {

namespace {

constexpr Vec2 kBlade{0.22f, 2.6f};
constexpr Vec2 kGrip{0, -1.1f};
constexpr Color kSteel{0.86f, 0.89f, 0.93f, 1};
constexpr Color kHilt{0.35f, 0.22f, 0.12f, 1};
constexpr Color kGuard{0.55f, 0.5f, 0.42f, 1};
// Ready colours of the two sides.
constexpr Color kBlueMeter{0, 1, 1, 1};
constexpr Color kRedMeter{1, 1, 0, 1};

GameObject& piece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size, Color color,
                  int order) {
  GameObject& o = engine.create(name, &parent);
  o.setLocalPosition({at, -0.01f});
  o.add<SpriteRenderer>(std::move(shape), size, color).setOrderInLayer(order);
  return o;
}

// The jet under the hilt, pointing down the grip: shown while the power hit carries the blade.
GameObject& gasJet(Engine& engine, GameObject& sword) {
  Shape cone = Shape::of(ShapeKind::Polygon);
  cone.polygon = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}};
  GameObject& gas = piece(engine, sword, "Gaz", {0, -1.75f}, cone, {0.5f, 0.9f}, {1, 0.75f, 0.3f, 0.85f}, 1);
  piece(engine, gas, "Core", {0, 0.1f}, cone, {0.25f, 0.5f}, {1, 1, 0.85f, 0.95f}, 2);
  gas.setActive(false);
  return gas;
}

LineRenderer& chargeMeter(Engine& engine, GameObject& sword, Color side) {
  GameObject& o = engine.create("SwordCharge", &sword);
  o.setLocalPosition({0, 1.3f, -0.02f});
  o.setLocalScale({1, 0.7f, 1});
  auto& line = o.add<LineRenderer>();
  line.useWorldSpace = false;
  line.setPointCount(2);
  line.setPoint(0, {0, 0, 0});
  line.setPoint(1, {0, 0, 0});
  line.startWidth = line.endWidth = 0.12f;
  line.startColor = side;
  line.endColor = {1, 1, 1, 1};
  line.setOrderInLayer(2);
  return line;
}

}  // namespace

GameObject& addSword(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links,
                     const SwordTuning& tuning) {
  bool blue = side == FighterSide::Blue;
  const FighterNames& names = fighterNames(side);
  GameObject* hand = links.hand.get();

  GameObject& sword = addWeaponObject(engine, root, blue ? "Sword1" : "Sword2", side);
  Vec2 handAt = hand ? hand->localPosition().xy() : Vec2{0, 1.624f};
  sword.setLocalPosition({handAt - kGrip, -0.03f});

  Rigidbody2D::Settings body;
  body.mass = tuning.mass;
  body.linearDrag = tuning.drag;
  body.angularDrag = tuning.drag;
  body.continuous = true;
  auto& rb = sword.add<Rigidbody2D>(body);
  sword.add<BoxCollider2D>(kBlade);
  if (hand) sword.add<HingeJoint2D>(hand->body(), kGrip);

  Shape blade = Shape::of(ShapeKind::RoundedRectangle);
  blade.cornerRadius = 0.1f;
  auto& bladeSprite = sword.add<SpriteRenderer>(blade, kBlade, kSteel);
  bladeSprite.setOrderInLayer(1);
  bladeSprite.outline = {true, {0.15f, 0.15f, 0.18f, 1}, 0.04f};
  piece(engine, sword, "Guard", {0, -0.78f}, Shape::of(ShapeKind::RoundedRectangle), {0.62f, 0.14f}, kGuard, 2);
  piece(engine, sword, "Handle", {0, -1.05f}, Shape::of(ShapeKind::Capsule), {0.13f, 0.45f}, kHilt, 2);

  auto& behaviour = sword.add<Sword>();
  behaviour.PlayerOneOrTwo = !blue;
  behaviour.rbSword = &rb;
  behaviour.speed2 = tuning.speed2;
  behaviour.leftJoystick = links.left;
  behaviour.rightJoystick = links.right;
  behaviour.Gaz = &gasJet(engine, sword);
  behaviour.SwordCharge = &chargeMeter(engine, sword, blue ? kBlueMeter : kRedMeter);
  behaviour.Jambe1 = root.findInChildren(names.thigh1);
  behaviour.Jambe2 = root.findInChildren(names.thigh2);
  behaviour.PowerAbility = "gas";

  configureHits(sword.add<WeaponCollisionManager>(), side, tuning.hits, links);

  sword.setActive(false);
  return sword;
}

std::vector<GameObject*> buildSword(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links) {
  return {&addSword(engine, root, side, links)};
}

}  // namespace qv

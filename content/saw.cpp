// The saw as a fighter carries it: a grip hinged to the weapon hand with a toothed blade whose own
// collider belongs to the grip's body, so the power hit can stretch it; and a small second blade in
// the other hand, which carries the ready dot and never stretches.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/saw.h"

namespace qv {

namespace {

struct SawTuning {
  float mass = 0.5f;
  float drag = 0.5f;
  float maniment = 3000;
  HitTuning hits = weaponHits(18, "blade");
  HitTuning smallBlade = weaponHits(18, "small blade");
};

constexpr Vec2 kGripBox{0.3f, 0.55f};
constexpr Vec2 kGrip{0, -0.05f};
constexpr Vec2 kBlade{0.25f, 1.6f};
constexpr Color kSteel{0.78f, 0.8f, 0.84f, 1};
constexpr Color kTeeth{0.32f, 0.33f, 0.37f, 1};
constexpr Color kPlastic{0.85f, 0.35f, 0.1f, 1};

// A row of teeth along one edge of a blade of `size`, as one zigzag polygon.
Shape teeth(int count) {
  Shape s = Shape::of(ShapeKind::Polygon);
  s.polygon.push_back({-0.5f, -0.5f});
  for (int i = 0; i < count; ++i) {
    float y0 = -0.5f + static_cast<float>(i) / static_cast<float>(count);
    float step = 1.0f / static_cast<float>(count);
    s.polygon.push_back({0.5f, y0 + step * 0.5f});
    s.polygon.push_back({-0.5f, y0 + step});
  }
  return s;
}

// The blade grows from its base at the grip's top: the object sits at the base and its shapes are
// offset up, so stretching its y scale lengthens it outward.
void addBlade(Engine& engine, GameObject& saw) {
  float base = kGripBox.y / 2;
  GameObject& blade = engine.create("Lame", &saw);
  blade.setTag("arme");
  blade.setLayer(saw.layer());
  blade.setLocalPosition({0, base, -0.01f});
  blade.add<BoxCollider2D>(kBlade, Vec2{0, kBlade.y / 2});
  auto& steel = blade.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), kBlade, kSteel);
  steel.offset = {0, kBlade.y / 2};
  steel.outline = {true, {0.2f, 0.2f, 0.24f, 1}, 0.03f};
  steel.setOrderInLayer(1);
  // Teeth on the leading edge, a sibling so each stretches once.
  GameObject& edge = engine.create("Dents", &saw);
  edge.setTag("arme");
  edge.setLocalPosition({kBlade.x / 2 + 0.07f, base, -0.02f});
  auto& row = edge.add<SpriteRenderer>(teeth(9), Vec2{0.16f, kBlade.y}, kTeeth);
  row.offset = {0, kBlade.y / 2};
  row.setOrderInLayer(2);
}

GameObject& addSmallBlade(const WeaponBuild& b, const SawTuning& tuning, Saw& saw) {
  WeaponLinks otherHand = b.links;
  otherHand.hand = b.root.findInChildren(b.names().otherHand);
  GameObject& small = b.addObject(1);
  holdInHand(small, otherHand, {.size = {0.18f, 0.8f}, .grip = {0, -0.35f}, .mass = 0.3f, .drag = tuning.drag});
  drawOn(small, Shape::of(ShapeKind::Rectangle), Vec2{0.18f, 0.8f}, kSteel, 1, {0.2f, 0.2f, 0.24f, 1});
  weaponPiece(b.engine, small, "Dents", {0.12f, 0}, teeth(5), {0.08f, 0.8f}, kTeeth, 2).setTag("arme");
  weaponPiece(b.engine, small, "Poignee", {0, -0.38f}, Shape::of(ShapeKind::RoundedRectangle), {0.24f, 0.26f},
              kPlastic, 2)
      .setTag("arme");
  saw.symboleUlt = &readyIndicator(b.engine, small, {0, -0.38f});
  configureHits(small.add<WeaponCollisionManager>(), b.side, tuning.smallBlade, otherHand);
  small.setActive(false);
  return small;
}

}  // namespace

std::vector<GameObject*> buildSaw(const WeaponBuild& b) {
  SawTuning tuning;
  auto [saw, behaviour] = addHeldCooldownWeapon<Saw>(
      b, {.size = kGripBox, .grip = kGrip, .mass = tuning.mass, .drag = tuning.drag}, tuning.maniment);
  drawOn(saw, Shape::of(ShapeKind::RoundedRectangle), kGripBox, kPlastic, 2, {0.3f, 0.1f, 0.02f, 1});
  addBlade(b.engine, saw);
  GameObject* forearm = b.root.findInChildren(b.names().forearm);
  behaviour.Bras = forearm ? forearm->body() : nullptr;
  finishWeapon(b, saw, tuning.hits);
  return {&saw, &addSmallBlade(b, tuning, behaviour)};
}

}  // namespace qv

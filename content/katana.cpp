// The katana as a fighter carries it: a long slim blade hinged to the weapon hand, a round guard, a
// wrapped grip with the ready dot, and the flames along the blade that its power hit lights.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/katana.h"

namespace qv {

namespace {

struct KatanaTuning {
  float mass = 0.5f;
  float drag = 0.5f;
  float maniment = 1500;
  HitTuning hits = weaponHits(14, "blade");
};

constexpr Vec2 kBlade{0.14f, 2.8f};
constexpr Vec2 kGrip{0, -1.15f};
constexpr Color kSteel{0.9f, 0.92f, 0.96f, 1};
constexpr Color kWrap{0.12f, 0.1f, 0.12f, 1};
constexpr Color kGuard{0.7f, 0.58f, 0.2f, 1};

// Flames licking up the blade, shown while the power hit burns.
GameObject& flames(Engine& engine, GameObject& blade) {
  GameObject& fire = engine.create("fire", &blade);
  fire.setTag("arme");
  Shape flame = Shape::of(ShapeKind::Polygon);
  flame.polygon = {{0, 0.5f}, {0.35f, 0}, {0.2f, -0.4f}, {0, -0.5f}, {-0.2f, -0.4f}, {-0.35f, 0}};
  const float along[] = {-0.5f, -0.05f, 0.4f, 0.85f, 1.25f};
  for (size_t i = 0; i < std::size(along); ++i) {
    float size = 0.8f - 0.08f * static_cast<float>(i);
    weaponPiece(engine, fire, "Flame", {i % 2 ? 0.05f : -0.05f, along[i]}, flame, {size, size * 1.5f},
                {1, 0.45f, 0.1f, 0.8f}, 3);
    weaponPiece(engine, fire, "Core", {0, along[i] - 0.05f}, flame, {size * 0.45f, size * 0.8f},
                {1, 0.9f, 0.35f, 0.9f}, 4);
  }
  fire.setActive(false);
  return fire;
}

}  // namespace

std::vector<GameObject*> buildKatana(const WeaponBuild& b) {
  KatanaTuning tuning;
  auto [blade, katana] = addHeldCooldownWeapon<Katana>(
      b, {.size = kBlade, .grip = kGrip, .mass = tuning.mass, .drag = tuning.drag}, tuning.maniment);

  // A slim blade, a little wider towards the hilt, with a slanted tip.
  Shape edge = Shape::of(ShapeKind::Polygon);
  edge.polygon = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.44f}, {-0.5f, 0.5f}};
  auto& steel = blade.add<SpriteRenderer>(edge, Vec2{kBlade.x, kBlade.y - 0.5f}, kSteel);
  steel.offset = {0, 0.25f};
  steel.setOrderInLayer(1);
  steel.outline = {true, {0.2f, 0.2f, 0.24f, 1}, 0.03f};
  weaponPiece(b.engine, blade, "Tsuba", {0, -1.0f}, Shape::of(ShapeKind::Circle), {0.4f, 0.13f}, kGuard, 2)
      .setTag("arme");
  weaponPiece(b.engine, blade, "Tsuka", {0, -1.25f}, Shape::of(ShapeKind::Capsule), {0.13f, 0.5f}, kWrap, 2)
      .setTag("arme");

  katana.fire = &flames(b.engine, blade);
  katana.symboleUlt = &readyIndicator(b.engine, blade, {0, -1.25f});
  return {&finishWeapon(b, blade, tuning.hits)};
}

}  // namespace qv

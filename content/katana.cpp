#include "content/katana.h"

#include "content/weapon_parts.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/katana.h"

namespace qv {

namespace {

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

std::vector<GameObject*> buildKatana(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links) {
  KatanaTuning tuning;
  bool blue = side == FighterSide::Blue;
  GameObject& blade = addWeaponObject(engine, root, blue ? "Katana1" : "Katana2", side);
  holdInHand(blade, links, {.size = kBlade, .grip = kGrip, .mass = tuning.mass, .drag = tuning.drag});

  // A slim blade, a little wider towards the hilt, with a slanted tip.
  Shape edge = Shape::of(ShapeKind::Polygon);
  edge.polygon = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.44f}, {-0.5f, 0.5f}};
  auto& steel = blade.add<SpriteRenderer>(edge, Vec2{kBlade.x, kBlade.y - 0.5f}, kSteel);
  steel.offset = {0, 0.25f};
  steel.setOrderInLayer(1);
  steel.outline = {true, {0.2f, 0.2f, 0.24f, 1}, 0.03f};
  weaponPiece(engine, blade, "Tsuba", {0, -1.0f}, Shape::of(ShapeKind::Circle), {0.4f, 0.13f}, kGuard, 2)
      .setTag("arme");
  weaponPiece(engine, blade, "Tsuka", {0, -1.25f}, Shape::of(ShapeKind::Capsule), {0.13f, 0.5f}, kWrap, 2)
      .setTag("arme");

  auto& behaviour = blade.add<Katana>();
  takeSide(behaviour, side, links);
  behaviour.maniment = tuning.maniment;
  behaviour.fire = &flames(engine, blade);
  behaviour.symboleUlt = &readyIndicator(engine, blade, {0, -1.25f});

  configureHits(blade.add<WeaponCollisionManager>(), side, tuning.hits, links);
  blade.setActive(false);
  return {&blade};
}

}  // namespace qv

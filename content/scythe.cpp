// The scythe as a fighter carries it: a long handle hinged to the weapon hand with a curved blade at
// its top, and its zone in the side's pool: a ring that pulls the enemy in and shrinks as it follows
// the blade.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/scythe.h"
#include "weapons/zone_ring.h"

namespace qv {

namespace {

struct ScytheTuning {
  float mass = 0.5f;
  float drag = 0.5f;
  float maniment = 3000;
  float pull = -30;      // the zone's force on each enemy part inside it
  int zoneSteps = 90;    // the zone's life: it ends before its radius could reach zero
  HitTuning hits = weaponHits(17, "blade");
};

constexpr Vec2 kHandle{0.12f, 2.6f};
constexpr Vec2 kGrip{0, -0.9f};
constexpr Color kWood{0.36f, 0.25f, 0.16f, 1};
constexpr Color kBlade{0.72f, 0.75f, 0.8f, 1};

// A crescent from the handle's top, curving out and down to its point; mirrored on Red.
std::vector<Vec2> crescent(bool mirrored) {
  std::vector<Vec2> points = {{0, 1.32f},    {0.5f, 1.5f},  {1.0f, 1.46f}, {1.4f, 1.26f}, {1.65f, 0.92f},
                              {1.25f, 1.1f}, {0.8f, 1.2f},  {0.4f, 1.22f}, {0, 1.12f}};
  if (mirrored)
    for (Vec2& p : points) p.x = -p.x;
  return points;
}

void addBlade(Engine& engine, GameObject& scythe, bool mirrored) {
  GameObject& blade = engine.create("Lame", &scythe);
  blade.setTag("arme");
  blade.setLayer(scythe.layer());
  blade.add<PolygonCollider2D>(crescent(mirrored));
  Shape shape = Shape::of(ShapeKind::Polygon);
  shape.polygon = crescent(mirrored);
  drawOn(blade, shape, Vec2{1, 1}, kBlade, 1, {0.15f, 0.15f, 0.2f, 1}, 0.035f);
}

GameObject& addZone(Engine& engine, FighterSide side, const WeaponLinks& links, const ScytheTuning& tuning) {
  bool blue = side == FighterSide::Blue;
  GameObject& zone = engine.create("ObjectEnvoi", links.pools.get());
  zone.setLayer(layer::weapon(!blue));
  zone.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  auto& area = zone.add<CircleCollider2D>(Scythe::kZoneRadius);
  area.setTrigger(true);
  area.setUsedByEffector(true);
  auto& pull = zone.add<PointEffector2D>();
  pull.forceMagnitude = tuning.pull;
  pull.colliderMask = layer::bit(layer::body(blue));
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 0.5f;
  Color tint = blue ? Color{0.5f, 0.9f, 1, 0.45f} : Color{1, 0.95f, 0.45f, 0.45f};
  zone.add<SpriteRenderer>(ring, Vec2{2 * Scythe::kZoneRadius, 2 * Scythe::kZoneRadius}, tint).setOrderInLayer(-1);
  zone.add<ZoneRing>();
  zone.add<DestroyerManager>().timeToDesactive = tuning.zoneSteps;
  zone.setActive(false);
  return zone;
}

}  // namespace

std::vector<GameObject*> buildScythe(const WeaponBuild& b) {
  ScytheTuning tuning;
  auto [scythe, behaviour] = addHeldCooldownWeapon<Scythe>(
      b, {.size = kHandle, .grip = kGrip, .mass = tuning.mass, .drag = tuning.drag}, tuning.maniment);
  drawOn(scythe, Shape::of(ShapeKind::Capsule), kHandle, kWood, 1, {0.15f, 0.1f, 0.05f, 1});
  addBlade(b.engine, scythe, !b.blue());

  behaviour.PlayerParent = &b.root;
  behaviour.symboleUlt = &readyIndicator(b.engine, scythe, {0, -0.5f});
  if (b.links.pools) behaviour.ObjectEnvoi = &addZone(b.engine, b.side, b.links, tuning);
  return {&finishWeapon(b, scythe, tuning.hits)};
}

}  // namespace qv

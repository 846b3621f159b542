// The knife as a fighter carries it: a short blade in the hand that shows the ready colour, its push
// ring, the slice it throws ("Slice Teleportation", which carries the fighter after it) and the trace a
// slash leaves, kept in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/knife.h"
#include "weapons/teleport_knife.h"

namespace qv {

namespace {

struct KnifeTuning {
  float mass = 0.3f;
  HitTuning hits = weaponHits(12, "blade");
  // The slice takes an impulse of 50 along the flick: at this mass it flies at about 14 units a
  // second, so the fighter lands about 3.5 units on, 8 steps after the throw.
  float sliceMass = 3.5f;
  HitTuning sliceHits = weaponHits(12, "slice");
};

constexpr Vec2 kBlade{0.14f, 0.9f};
constexpr Vec2 kGrip{0, -0.6f};
constexpr Vec2 kSliceBox{1.2f, 0.4f};
constexpr Color kHandle{0.2f, 0.14f, 0.1f, 1};
constexpr Color kDark{0.12f, 0.12f, 0.15f, 1};

// The slice, under the fighter root on its body layer: the knife's teleport keeps its collider on
// while the rest of the fighter goes ghost, and the kill zone and life bars pass it over by its name.
GameObject& addSlice(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links,
                     const KnifeTuning& tuning) {
  bool red = side == FighterSide::Red;
  GameObject& slice = engine.create(teleportKnife::kSliceName, &root);
  slice.setTag("arme");
  slice.setLayer(layer::body(red));
  addFlyingBody(slice, tuning.sliceMass);
  slice.add<BoxCollider2D>(kSliceBox);
  Color edge = red ? Color{1, 1, 0.45f, 0.9f} : Color{0.45f, 1, 1, 0.9f};
  slice.add<SpriteRenderer>(crescentShape(), Vec2{1.5f, 0.6f}, edge).setOrderInLayer(4);
  drawPiece(engine, slice, "Edge", {0, 0.06f}, crescentShape(), {1.2f, 0.32f}, {1, 1, 1, 0.95f}, 5);
  configureHits(slice.add<WeaponCollisionManager>(), side, tuning.sliceHits, links);
  auto& carry = slice.add<teleportKnife>();
  carry.Corps = root.findInChildren(fighterNames(side).upperTorso);
  carry.PointToChange = &root;
  carry.xVeloce = 0;
  carry.yVeloce = 0;
  slice.setActive(false);
  return slice;
}

LineRenderer& addTrace(Engine& engine, GameObject* pools, bool blue) {
  GameObject& o = engine.create("KnifeTrace", pools);
  auto& line = o.add<LineRenderer>();
  line.useWorldSpace = true;
  line.setPointCount(2);
  line.startWidth = line.endWidth = 0;
  line.startColor = {1, 1, 1, 0.85f};
  line.endColor = ready::colour(blue).withAlpha(0.6f);
  line.setOrderInLayer(3);
  o.setActive(false);
  return line;
}

}  // namespace

std::vector<GameObject*> buildKnife(const WeaponBuild& b) {
  const KnifeTuning tuning;
  HeldWeapon held{kBlade, {}, kGrip, tuning.mass, 0.5f, 0, 0};
  GameObject& knife = addHeldWeapon(b.engine, b.root, b.name(0), b.side, b.links, held);

  // The blade is the knife's own sprite and its ready indicator.
  drawOn(knife, polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.25f}, {-0.5f, 0.5f}}), kBlade, ready::colour(b.blue()), 1, kDark);
  drawPiece(b.engine, knife, "Guard", {0, -0.47f}, Shape::of(ShapeKind::RoundedRectangle), {0.3f, 0.07f}, kDark,
                 2);
  drawPiece(b.engine, knife, "Handle", {0, -0.66f}, Shape::of(ShapeKind::Capsule), {0.13f, 0.36f}, kHandle, 2);

  auto& behaviour = addWeaponBehaviour<Knife>(b, knife);
  behaviour.SliceKnife = &addSlice(b.engine, b.root, b.side, b.links, tuning);
  behaviour.TraceKnife = &addTrace(b.engine, b.links.pools.get(), b.blue());
  KnockBackParts push = addKnockBack(b.engine, knife, b.side);
  behaviour.KnockBack = push.effector;
  behaviour.KnockBackTaille = push.area;
  behaviour.PowerAbility = "slash";

  finishWeapon(b, knife, tuning.hits);
  return {&knife};
}

}  // namespace qv

// The axe as a fighter carries it: a hafted axe in the weapon hand with three ready pips on its
// head, and the rock it raises, waiting in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/axe.h"

namespace qv {

namespace {

// The axe's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct AxeTuning {
  float maniment = 3000;
  float mass = 0.6f;
  // Steps the rock stands: at 240 it walled the fighters apart for most of each cooldown, and four fights
  // in ten without life bars reached the time limit.
  int rockLife = 80;
  HitTuning hits = weaponHits(19, "axe");
};

constexpr Vec2 kHandle{0.14f, 1.8f};
constexpr Vec2 kHead{0.8f, 0.6f};
constexpr Vec2 kHeadAt{0.28f, 0.6f};  // the blade on one side of the haft's top
constexpr Vec2 kGrip{0, -0.7f};
constexpr Color kWood{0.55f, 0.36f, 0.18f, 1};
constexpr Color kSteel{0.78f, 0.8f, 0.85f, 1};
constexpr Color kEdge{0.95f, 0.96f, 0.98f, 1};

}  // namespace

std::vector<GameObject*> buildAxe(const WeaponBuild& b) {
  AxeTuning tuning;
  const FighterNames& names = b.names();

  GameObject& axe = b.addObject(0);
  holdIn(axe, b.links.hand.get(), kGrip, {tuning.mass});
  axe.add<BoxCollider2D>(kHandle);
  axe.add<BoxCollider2D>(kHead, kHeadAt);
  // A little larger than the axe: the trigger that feels the ground under the slam.
  axe.add<BoxCollider2D>(Vec2{kHead.x + 0.2f, kHandle.y + 0.2f}, Vec2{0.2f, 0}).setTrigger(true);

  drawOn(axe, Shape::of(ShapeKind::Capsule), kHandle, kWood, 1, kOutlineDark);
  auto& head = drawPiece(
      b.engine, axe, "Head", kHeadAt,
      polygonShape({{-0.5f, -0.25f}, {0.2f, -0.5f}, {0.5f, -0.6f}, {0.5f, 0.6f}, {0.2f, 0.5f}, {-0.5f, 0.25f}}), kHead,
      kSteel, 2);
  head.outline = {true, kOutlineDark, 0.03f};
  drawPiece(b.engine, axe, "Edge", kHeadAt + Vec2{0.37f, 0}, Shape::of(ShapeKind::Rectangle), {0.06f, 0.66f}, kEdge, 3);

  auto& behaviour = addWeaponBehaviour<Axe>(b, axe);
  behaviour.maniment = tuning.maniment;
  behaviour.PowerAbility = "rumble";
  Shape pip = Shape::of(ShapeKind::Circle);
  behaviour.symboleUlt = &readyIndicator(b.engine, axe, "symboleUlt", kHeadAt + Vec2{-0.05f, 0.16f}, pip, {0.13f, 0.13f});
  behaviour.symboleUlt1 = &readyIndicator(b.engine, axe, "symboleUlt1", kHeadAt + Vec2{-0.05f, 0}, pip, {0.13f, 0.13f});
  behaviour.symboleUlt2 =
      &readyIndicator(b.engine, axe, "symboleUlt2", kHeadAt + Vec2{-0.05f, -0.16f}, pip, {0.13f, 0.13f});
  GameObject* forearm = b.root.findInChildren(names.forearm);
  GameObject* torso = b.root.findInChildren(names.upperTorso);
  behaviour.Bras = forearm ? forearm->body() : nullptr;
  behaviour.Corps = torso ? torso->body() : nullptr;
  // The axe rumbles as it strikes; the rock it raises stays quiet so the rumble is heard once.
  behaviour.Montagne =
      &addRisingRock(b.engine, b.links.pools.get(), b.side == FighterSide::Blue ? "Rock 1" : "Rock 2", tuning.rockLife);
  finishWeapon(b, axe, tuning.hits);
  return {&axe};
}

}  // namespace qv

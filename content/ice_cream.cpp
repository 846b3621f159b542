// The ice cream as a fighter carries it: a waffle cone in the weapon hand with its scoop on top (the
// ready indicator), and the scoop it throws, waiting in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_effects.h"
#include "fighter/hit_resolution.h"
#include "weapons/ice_cream.h"

namespace qv {

namespace {

// The ice cream's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct IceCreamTuning {
  float maniment = 3000;
  float coneMass = 0.5f;
  float scoopMass = 1;
  int scoopLife = 150;  // steps before an untouched scoop melts away
  HitTuning cone = weaponHits(10, "cone");
  HitTuning scoop = weaponHits(10, "scoop");
};

constexpr Vec2 kCone{0.5f, 1.0f};
constexpr Vec2 kTip{0, -0.5f};  // held at its point, the opening toward +y
constexpr float kScoopRadius = 0.35f;
constexpr Color kWaffle{0.86f, 0.62f, 0.32f, 1};
constexpr Color kWaffleLine{0.6f, 0.38f, 0.16f, 1};
constexpr Color kMint{0.55f, 0.95f, 0.85f, 1};
constexpr Color kStrawberry{1, 0.55f, 0.7f, 1};

GameObject& scoop(Engine& engine, const WeaponLinks& links, FighterSide side, const IceCreamTuning& tuning) {
  bool blue = side == FighterSide::Blue;
  GameObject& ball = addThrownObject(engine, links, blue ? "Scoop 1" : "Scoop 2", side, tuning.scoopMass);
  ball.add<CircleCollider2D>(kScoopRadius);
  drawOn(ball, Shape::of(ShapeKind::Circle), Vec2{2 * kScoopRadius, 2 * kScoopRadius}, blue ? kMint : kStrawberry, 2, {0.3f, 0.2f, 0.2f, 1});
  drawPiece(engine, ball, "Drip", {0.12f, 0.12f}, Shape::of(ShapeKind::Circle), {0.16f, 0.16f}, {1, 1, 1, 0.7f}, 3);
  ball.add<DestroyOnHit>();
  ball.add<DestroyerManager>().timeToDesactive = tuning.scoopLife;
  configureHits(ball.add<WeaponCollisionManager>(), side, tuning.scoop, links);
  return ball;
}

}  // namespace

std::vector<GameObject*> buildIceCream(const WeaponBuild& b) {
  IceCreamTuning tuning;
  GameObject& cone = b.addObject(0);
  // Weightless, so that the cone keeps pointing where it was last aimed instead of tipping its scoop
  // at the ground.
  holdIn(cone, b.links.hand.get(), kTip, {tuning.coneMass, 0.5f, 0});
  cone.add<PolygonCollider2D>(std::vector<Vec2>{{-kCone.x / 2, kCone.y / 2}, {kCone.x / 2, kCone.y / 2}, kTip});
  drawOn(cone, polygonShape({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}}), kCone, kWaffle, 1, kWaffleLine);
  drawPiece(b.engine, cone, "Waffle", {0, 0.1f}, Shape::of(ShapeKind::Cross), {0.3f, 0.3f}, kWaffleLine, 2);

  auto& behaviour = addWeaponBehaviour<IceCream>(b, cone);
  behaviour.maniment = tuning.maniment;
  behaviour.PowerAbility = "pop";
  // The scoop on the cone is the indicator: in the b.side's ready colour, plain vanilla once thrown.
  behaviour.symboleUlt =
      &readyIndicator(b.engine, cone, "symboleUlt", {0, kCone.y / 2 + 0.12f}, Shape::of(ShapeKind::Circle), {0.5f, 0.5f});
  behaviour.Montagne = &scoop(b.engine, b.links, b.side, tuning);
  finishWeapon(b, cone, tuning.cone);
  return {&cone};
}

}  // namespace qv

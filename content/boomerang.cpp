// The boomerang as a fighter carries it: a wooden V held by one wing in the weapon hand, a band in
// the side's colour at its elbow that shows it is in hand and ready to throw, and its dark outline.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/boomerang.h"

namespace qv {

namespace {

// Tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct BoomerangTuning {
  float mass = 0.45f;  // at 0.3 its faster throws hit so often that its fixed damage won 73 % with life bars on
  float gravityScale = 1;
  float speed = 6;            // the throw's impulse is speed x 1.3 along the aim, its torque speed x 5
  float retrunspeed = 0.5f;
  Vec2 size{1.2f, 0.75f};  // the V's span and height
  HitTuning hits = weaponHits(33, "boomerang");
};

// The V in its unit box: the elbow at the top, two wings down and out.
const std::vector<Vec2> kWings{{-0.5f, -0.37f}, {-0.33f, -0.5f}, {0, 0.15f}, {0.33f, -0.5f},
                               {0.5f, -0.37f}, {0.07f, 0.5f}, {-0.07f, 0.5f}};
constexpr Color kWood{0.72f, 0.5f, 0.26f, 1};

std::vector<Vec2> scaled(Vec2 size) {
  std::vector<Vec2> points;
  for (Vec2 p : kWings) points.push_back({p.x * size.x, p.y * size.y});
  return points;
}

}  // namespace

std::vector<GameObject*> buildBoomerang(const WeaponBuild& b) {
  BoomerangTuning tuning;
  GameObject& boomerang = b.addObject(0);
  // Held by the left wing's tip.
  Vec2 grip{-0.42f * tuning.size.x, -0.43f * tuning.size.y};
  holdIn(boomerang, b.links.hand.get(), grip, {tuning.mass, 0.5f, tuning.gravityScale});
  boomerang.add<PolygonCollider2D>(scaled(tuning.size));
  // The outline follows the boomerang's layer as it passes through a fighter.
  GameObject& outline = weaponPiece(b.engine, boomerang, "Contour", {}, polygonShape(kWings),
                                    tuning.size + Vec2{0.15f, 0.15f}, kOutlineDark, 0);
  weaponPiece(b.engine, boomerang, "Bois", {}, polygonShape(kWings), tuning.size, kWood, 1);
  auto& band = readyIndicator(b.engine, boomerang, "Bande", {0, 0.3f * tuning.size.y},
                              Shape::of(ShapeKind::Circle), {0.26f, 0.26f});

  auto& behaviour = addWeaponBehaviour<Boomerang>(b, boomerang);
  behaviour.bras = b.links.hand;
  behaviour.BoomGrab = boomerang.get<HingeJoint2D>();
  behaviour.speed = tuning.speed;
  behaviour.retrunspeed = tuning.retrunspeed;
  behaviour.AutreBoomerang = &outline;
  behaviour.explosion = b.links.hitSpark;
  behaviour.ImageIsReady = &band;
  finishWeapon(b, boomerang, tuning.hits);
  return {&boomerang};
}

}  // namespace qv

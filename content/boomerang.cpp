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
  float mass = 0.3f;
  float gravityScale = 0.3f;  // light in flight, so a throw comes back before it falls out of the arena
  float speed = 6;            // the throw's impulse is speed x 1.3 along the aim, its torque speed x 5
  float retrunspeed = 0.5f;
  HitTuning hits = weaponHits(33, "boomerang");
};

// The V in its own space: the elbow at the top, two wings down and out; held by the left wing's tip.
const std::vector<Vec2> kWings{{-0.9f, -0.55f}, {-0.6f, -0.7f}, {0, 0.05f}, {0.6f, -0.7f},
                               {0.9f, -0.55f}, {0.12f, 0.45f}, {-0.12f, 0.45f}};
constexpr Vec2 kGrip{-0.75f, -0.6f};
constexpr Color kWood{0.72f, 0.5f, 0.26f, 1};

Shape wings() {
  // The same outline in the unit box of the sprite (1.8 x 1.15, centred).
  std::vector<Vec2> unit;
  for (Vec2 p : kWings) unit.push_back({p.x / 1.8f, (p.y + 0.125f) / 1.15f});
  return polygonShape(unit);
}

}  // namespace

std::vector<GameObject*> buildBoomerang(const WeaponBuild& b) {
  BoomerangTuning tuning;
  GameObject& boomerang = b.addObject(0);
  holdIn(boomerang, b.links.hand.get(), kGrip, {tuning.mass, 0.5f, tuning.gravityScale});
  boomerang.add<PolygonCollider2D>(kWings);
  // The outline follows the boomerang's layer as it passes through a fighter.
  GameObject& outline = weaponPiece(b.engine, boomerang, "Contour", {0, -0.125f}, wings(), {1.95f, 1.3f},
                                    kOutlineDark, 0);
  weaponPiece(b.engine, boomerang, "Bois", {0, -0.125f}, wings(), {1.8f, 1.15f}, kWood, 1);
  auto& band = readyIndicator(b.engine, boomerang, "Bande", {0, 0.25f}, Shape::of(ShapeKind::Circle), {0.3f, 0.3f});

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

// The two-player sword as a fighter carries it: a long two-handed blade in the weapon hand, moved by
// its own behaviour, with the sword's charge meter and gas jet. It takes life through its hit
// resolver, which leaves the shoving to the sword's own contact response.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/two_player_sword.h"

namespace qv {

namespace {

// The numbers of the two-player sword, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct TwoPlayerSwordTuning {
  float mass = 0.6f;
  float speed = 12;
  float speed2 = 40;
  float chocpower = 40;  // 30 lost too often to a fall without life bars
  HitTuning hits = weaponHits(34, "blade");
};

constexpr Vec2 kBlade{0.3f, 3.0f};
constexpr Vec2 kGrip{0, -1.3f};
constexpr Color kSteel{0.8f, 0.84f, 0.9f, 1};
constexpr Color kFuller{0.62f, 0.66f, 0.74f, 1};
constexpr Color kGold{0.9f, 0.72f, 0.25f, 1};
constexpr Color kGrip2{0.25f, 0.18f, 0.12f, 1};

}  // namespace

std::vector<GameObject*> buildEpeDoublePlayer(const WeaponBuild& b) {
  const TwoPlayerSwordTuning tuning;

  GameObject& sword = b.addObject(0);
  auto& rb = holdInHand(sword, b.links, {.size = kBlade, .grip = kGrip, .mass = tuning.mass});
  Shape blade = polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.42f}, {0, 0.5f}, {-0.5f, 0.42f}});
  drawOn(sword, blade, kBlade, kSteel, 1, kOutlineDark, 0.04f);
  weaponPiece(b.engine, sword, "Fuller", {0, 0.1f}, Shape::of(ShapeKind::Rectangle), {0.07f, 2.3f}, kFuller, 2);
  weaponPiece(b.engine, sword, "Guard", {0, -0.95f}, Shape::of(ShapeKind::RoundedRectangle), {0.95f, 0.16f}, kGold, 3);
  weaponPiece(b.engine, sword, "Handle", {0, -1.3f}, Shape::of(ShapeKind::Capsule), {0.14f, 0.6f}, kGrip2, 2);
  weaponPiece(b.engine, sword, "Pommel", {0, -1.65f}, Shape::of(ShapeKind::Circle), {0.22f, 0.22f}, kGold, 3);

  auto& behaviour = addWeaponBehaviour<EpeDoublePlayer>(b, sword);
  behaviour.active = true;
  behaviour.rb = &rb;
  behaviour.speed = tuning.speed;
  behaviour.speed2 = tuning.speed2;
  behaviour.chocpower = tuning.chocpower;
  behaviour.collision = b.links.hitSpark;
  behaviour.Gaz = &gasJet(b.engine, sword, {0, -2.0f});
  behaviour.SwordCharge = &chargeMeter(b.engine, sword, {0, 1.4f}, sideReadyColor(b.side));

  finishWeapon(b, sword, tuning.hits);
  return {&sword};
}

}  // namespace qv

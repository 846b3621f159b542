// The sword as a fighter carries it: a blade hinged to the weapon hand, its charge meter along the
// blade, the gas jet at the hilt and the hit resolver on the blade.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/life_bar.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_effects.h"
#include "fighter/hit_resolution.h"
#include "weapons/sword.h"

namespace qv {

namespace {

// The numbers of the sword, tuned for a step of 0.02 s and fighters of about 18 mass units: with them a
// level-9 computer beats an idle fighter in about 14 s and two computers of one level fight 12 to 14 s.
struct SwordTuning {
  float mass = 0.6f;
  float drag = 0.5f;
  float speed2 = 40;
  // About 60 limb hits take a full life.
  HitTuning hits = weaponHits(1, "blade");
};

constexpr Vec2 kBlade{0.22f, 2.6f};
constexpr Vec2 kGrip{0, -1.1f};
constexpr Color kSteel{0.86f, 0.89f, 0.93f, 1};
constexpr Color kHilt{0.35f, 0.22f, 0.12f, 1};
constexpr Color kGuard{0.55f, 0.5f, 0.42f, 1};

}  // namespace

std::vector<GameObject*> buildSword(const WeaponBuild& b) {
  const SwordTuning tuning;
  const FighterNames& names = b.names();

  GameObject& sword = b.addObject(0);
  auto& rb = holdInHand(sword, b.links, {.size = kBlade, .grip = kGrip, .mass = tuning.mass, .drag = tuning.drag});

  Shape blade = Shape::of(ShapeKind::RoundedRectangle);
  blade.cornerRadius = 0.1f;
  drawOn(sword, blade, kBlade, kSteel, 1, {0.15f, 0.15f, 0.18f, 1}, 0.04f);
  weaponPiece(b.engine, sword, "Guard", {0, -0.78f}, Shape::of(ShapeKind::RoundedRectangle), {0.62f, 0.14f}, kGuard, 2);
  weaponPiece(b.engine, sword, "Handle", {0, -1.05f}, Shape::of(ShapeKind::Capsule), {0.13f, 0.45f}, kHilt, 2);

  auto& behaviour = addWeaponBehaviour<Sword>(b, sword);
  behaviour.rbSword = &rb;
  behaviour.speed2 = tuning.speed2;
  behaviour.Gaz = &gasJet(b.engine, sword, {0, -1.75f});
  behaviour.SwordCharge = &chargeMeter(b.engine, sword, {0, 1.3f}, sideReadyColor(b.side));
  behaviour.Jambe1 = b.root.findInChildren(names.thigh1);
  behaviour.Jambe2 = b.root.findInChildren(names.thigh2);
  behaviour.PowerAbility = "gas";

  finishWeapon(b, sword, tuning.hits);
  return {&sword};
}

}  // namespace qv

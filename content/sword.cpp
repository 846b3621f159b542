#include "content/sword.h"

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

constexpr Vec2 kBlade{0.22f, 2.6f};
constexpr Vec2 kGrip{0, -1.1f};
constexpr Color kSteel{0.86f, 0.89f, 0.93f, 1};
constexpr Color kHilt{0.35f, 0.22f, 0.12f, 1};
constexpr Color kGuard{0.55f, 0.5f, 0.42f, 1};

}  // namespace

GameObject& addSword(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links,
                     const SwordTuning& tuning) {
  bool blue = side == FighterSide::Blue;
  const FighterNames& names = fighterNames(side);

  GameObject& sword = addWeaponObject(engine, root, blue ? "Sword1" : "Sword2", side);
  auto& rb = holdInHand(sword, links, {.size = kBlade, .grip = kGrip, .mass = tuning.mass, .drag = tuning.drag});

  Shape blade = Shape::of(ShapeKind::RoundedRectangle);
  blade.cornerRadius = 0.1f;
  auto& bladeSprite = sword.add<SpriteRenderer>(blade, kBlade, kSteel);
  bladeSprite.setOrderInLayer(1);
  bladeSprite.outline = {true, {0.15f, 0.15f, 0.18f, 1}, 0.04f};
  weaponPiece(engine, sword, "Guard", {0, -0.78f}, Shape::of(ShapeKind::RoundedRectangle), {0.62f, 0.14f}, kGuard, 2);
  weaponPiece(engine, sword, "Handle", {0, -1.05f}, Shape::of(ShapeKind::Capsule), {0.13f, 0.45f}, kHilt, 2);

  auto& behaviour = sword.add<Sword>();
  takeSide(behaviour, side, links);
  behaviour.rbSword = &rb;
  behaviour.speed2 = tuning.speed2;
  behaviour.Gaz = &gasJet(engine, sword, {0, -1.75f});
  behaviour.SwordCharge = &chargeMeter(engine, sword, {0, 1.3f}, sideReadyColor(side));
  behaviour.Jambe1 = root.findInChildren(names.thigh1);
  behaviour.Jambe2 = root.findInChildren(names.thigh2);
  behaviour.PowerAbility = "gas";

  configureHits(sword.add<WeaponCollisionManager>(), side, tuning.hits, links);

  sword.setActive(false);
  return sword;
}

std::vector<GameObject*> buildSword(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links) {
  return {&addSword(engine, root, side, links)};
}

}  // namespace qv

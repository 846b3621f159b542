// The sniper rifle as a fighter carries it, with its bullets, the stun shell and a puff in the side's pool.

#include <string>

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/gun_shell.h"
#include "weapons/sniper.h"

namespace qv {

namespace {

// Tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct SniperTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float Speed = 5;          // a bullet leaves at this / 0.1 units a second
  float SpeedUltime = -7;   // the shell is launched turned round: negative sends it along the aim
  float speed = 12;         // the kick
  float shellMass = 0.25f;
  int shellLife = 120;
  HitTuning rifle = weaponHits(21, "rifle");
  HitTuning bullet = weaponHits(21, "bullet");
  HitTuning shell = weaponHits(21, "shell");
};

constexpr int kBullets = 4;
constexpr Vec2 kRifle{0.2f, 1.6f};  // the barrel along +y
constexpr Vec2 kGrip{0, -0.45f};
constexpr Color kStock{0.36f, 0.24f, 0.14f, 1};
constexpr Color kMetal{0.2f, 0.22f, 0.25f, 1};
constexpr Color kDark{0.06f, 0.06f, 0.08f, 1};

// The stun shell: a fat violet round that flies along its own -y (it is launched turned round).
GameObject& addShell(Engine& engine, GameObject* pool, FighterSide side, const WeaponLinks& links,
                     const SniperTuning& tuning) {
  bool blue = side == FighterSide::Blue;
  GameObject& shell = addProjectile(engine, pool, blue ? "Stun Shell 1" : "Stun Shell 2", side, tuning.shellMass, 0);
  shell.add<CircleCollider2D>(0.14f);
  auto& core = shell.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{0.28f, 0.28f}, Color{0.7f, 0.3f, 1, 1});
  core.setOrderInLayer(4);
  core.outline = {true, {0.2f, 0.05f, 0.3f, 1}, 0.03f};
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 0.05f;
  drawPiece(engine, shell, "Ring", {}, ring, {0.5f, 0.5f}, {0.9f, 0.7f, 1, 0.8f}, 5);
  drawPiece(engine, shell, "Streak", {0, 0.35f}, Shape::of(ShapeKind::Capsule), {0.18f, 0.5f}, {0.85f, 0.6f, 1, 0.5f}, 3);
  shell.add<GunShell>();
  configureHits(shell.add<WeaponCollisionManager>(), side, tuning.shell, links);
  shell.add<DestroyerManager>().timeToDesactive = tuning.shellLife;
  return shell;
}

}  // namespace

std::vector<GameObject*> buildSniper(const WeaponBuild& b) {
  SniperTuning tuning;
  // Turned so that it points out along the arm of the standing fighter.
  auto [rifle, behaviour] = addHeldCooldownWeapon<Sniper>(
      b, {.size = kRifle, .grip = kGrip, .mass = tuning.mass, .rotation = 180}, tuning.maniment);
  auto& barrel = rifle.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{0.1f, kRifle.y}, kMetal);
  barrel.setOrderInLayer(2);
  barrel.outline = {true, kDark, 0.02f};
  drawPiece(b.engine, rifle, "Stock", {0.05f, -0.55f}, polygonShape({{-0.3f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}),
            {0.3f, 0.55f}, kStock, 3);
  drawPiece(b.engine, rifle, "Scope", {-0.15f, 0.05f}, Shape::of(ShapeKind::Capsule), {0.16f, 0.55f}, kDark, 3);
  drawPiece(b.engine, rifle, "Muzzle", {0, kRifle.y / 2}, Shape::of(ShapeKind::Rectangle), {0.16f, 0.1f}, kDark, 3);

  behaviour.Speed = tuning.Speed;
  behaviour.SpeedUltime = tuning.SpeedUltime;
  behaviour.speed = tuning.speed;
  behaviour.gunsprite =
      &readyIndicator(b.engine, rifle, "gunsprite", {-0.15f, 0.3f}, Shape::of(ShapeKind::Circle), {0.14f, 0.14f});

  GameObject* pool = b.links.pools.get();
  GameObject& puff = addImpactPuff(b.engine, pool, b.blue() ? "Sniper Impact 1" : "Sniper Impact 2", 0.4f);
  std::string prefix = b.blue() ? "Rifle Bullet 1." : "Rifle Bullet 2.";
  for (int i = 0; i < kBullets; ++i)
    behaviour.arrow.push_back(
        &addBullet(b.engine, pool, (prefix + std::to_string(i + 1)).c_str(), b.side, b.links, tuning.bullet, &puff, 0.07f));
  behaviour.SuperBullet = &addShell(b.engine, pool, b.side, b.links, tuning);

  finishWeapon(b, rifle, tuning.rifle);
  return {&rifle};
}

}  // namespace qv

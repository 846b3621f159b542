// The pistol as a fighter carries it, with its bullets, power bullets and their puff in the side's pool.

#include <string>

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/gun.h"

namespace qv {

namespace {

// Tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct GunTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float Speed = 3;   // a bullet leaves at this / 0.1 units a second
  float speed = 15;  // the kick
  HitTuning pistol = weaponHits(4, "pistol");
  HitTuning bullet = weaponHits(4, "bullet");
  HitTuning powerBullet = weaponHits(4, "power bullet");
};

constexpr int kBullets = 6;
constexpr Vec2 kBarrel{0.28f, 0.8f};  // the barrel along +y
constexpr Vec2 kGrip{0, -0.3f};
constexpr Color kGunMetal{0.55f, 0.58f, 0.62f, 1};
constexpr Color kWood{0.4f, 0.26f, 0.15f, 1};
constexpr Color kDark{0.08f, 0.08f, 0.1f, 1};

}  // namespace

std::vector<GameObject*> buildGun(const WeaponBuild& b) {
  GunTuning tuning;
  // Turned so that it points out along the arm of the standing fighter.
  auto [pistol, behaviour] = addHeldCooldownWeapon<Gun>(
      b, {.size = kBarrel, .grip = kGrip, .mass = tuning.mass, .rotation = 180}, tuning.maniment);
  // The pistol's own sprite is its ready indicator: the slide, black while recharging.
  auto& slide = pistol.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), kBarrel, ready::kWhite);
  slide.setOrderInLayer(3);
  slide.outline = {true, kDark, 0.03f};
  // The handle sticks out across the rear of the slide, with the trigger guard before it.
  auto& handle = drawPiece(b.engine, pistol, "Handle", {0.26f, -0.26f},
                           polygonShape({{-0.5f, 0.5f}, {0.5f, 0.4f}, {0.5f, -0.5f}, {-0.5f, -0.2f}}), {0.48f, 0.26f},
                           kWood, 2);
  handle.outline = {true, kDark, 0.03f};
  Shape guard = Shape::of(ShapeKind::Ring);
  guard.thickness = 0.04f;
  drawPiece(b.engine, pistol, "Trigger Guard", {0.17f, -0.02f}, guard, {0.2f, 0.2f}, kDark, 2);
  drawPiece(b.engine, pistol, "Barrel", {0, kBarrel.y / 2 - 0.08f}, Shape::of(ShapeKind::Rectangle), {0.12f, 0.2f},
            kGunMetal, 4);

  behaviour.Speed = tuning.Speed;
  behaviour.speed = tuning.speed;
  GameObject& smoke = weaponPiece(b.engine, pistol, "Fumer", {0, kBarrel.y / 2 + 0.25f}, Shape::of(ShapeKind::Circle),
                                  {0.4f, 0.4f}, {0.75f, 0.75f, 0.75f, 0.6f}, 5);
  smoke.add<DestroyerManager>().timeToDesactive = 60;
  smoke.setActive(false);
  behaviour.Fumer = &smoke;

  GameObject* pool = b.links.pools.get();
  GameObject& puff = addImpactPuff(b.engine, pool, b.blue() ? "Gun Impact 1" : "Gun Impact 2", 0.35f);
  std::string prefix = b.blue() ? "Bullet 1." : "Bullet 2.";
  for (int i = 0; i < kBullets; ++i)
    behaviour.arrow.push_back(
        &addBullet(b.engine, pool, (prefix + std::to_string(i + 1)).c_str(), b.side, b.links, tuning.bullet, &puff));
  Ref<GameObject>* power[] = {&behaviour.SuperBullet, &behaviour.SuperBullet1, &behaviour.SuperBullet2};
  for (int i = 0; i < 3; ++i)
    *power[i] = &addBullet(b.engine, pool, (prefix + "Power " + std::to_string(i + 1)).c_str(), b.side, b.links,
                           tuning.powerBullet, &puff, 0.11f);

  finishWeapon(b, pistol, tuning.pistol);
  return {&pistol};
}

}  // namespace qv

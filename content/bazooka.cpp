// The bazooka as a fighter carries it, with its rockets, the power rocket and their blasts in the side's pool.

#include <string>

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/ball.h"
#include "weapons/bazooka.h"

namespace qv {

namespace {

// Tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct BazookaTuning {
  float maniment = 3000;
  float mass = 0.6f;
  float SpeedBull = 1.25f;  // a rocket leaves at this / its mass
  float speed = 3;         // the kick, and the lift of the rocket jump
  float rocketMass = 0.05f;
  float powerRocketMass = 0.02f;  // a fifth of the impulse still flies, at half a rocket's speed
  HitTuning tube = weaponHits(26, "tube");
  HitTuning rocket = weaponHits(26, "rocket");
  HitTuning powerRocket = weaponHits(26, "power rocket");
  BlastTuning blast{0.14f, 10, 250, weaponHits(26, "blast")};
};

constexpr int kRockets = 3;
constexpr Vec2 kTube{0.4f, 1.8f};  // the muzzle is its -y end
constexpr Vec2 kGrip{0, 0.35f};
constexpr Vec2 kRocket{0.25f, 0.7f};
constexpr Color kOlive{0.33f, 0.4f, 0.2f, 1};
constexpr Color kDark{0.1f, 0.12f, 0.08f, 1};
constexpr Color kFlame{1, 0.6f, 0.15f, 0.9f};

// A rocket pointing -y: a grey body, a red warhead at -y and a flame at +y.
GameObject& addRocket(Engine& engine, GameObject* pool, const std::string& name, FighterSide side,
                      const WeaponLinks& links, float mass, const HitTuning& hits, GameObject& blast, float size) {
  GameObject& rocket = addPooledShot(engine, pool, name.c_str(), side, links, mass, 0.2f, hits, 150);
  Vec2 box = kRocket * size;
  rocket.add<BoxCollider2D>(box);
  auto& body = rocket.add<SpriteRenderer>(Shape::of(ShapeKind::Capsule), box, Color{0.7f, 0.72f, 0.75f, 1});
  body.setOrderInLayer(3);
  body.outline = {true, kDark, 0.02f};
  drawPiece(engine, rocket, "Warhead", {0, -box.y * 0.35f}, Shape::of(ShapeKind::Circle), {box.x, box.x},
            {0.85f, 0.15f, 0.1f, 1}, 4);
  Shape cone = polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
  drawPiece(engine, rocket, "Flame", {0, box.y * 0.7f}, cone, {box.x * 0.9f, box.y * 0.6f}, kFlame, 2);
  rocket.add<ball>().shootExplosion = &blast;
  return rocket;
}

}  // namespace

std::vector<GameObject*> buildBazooka(const WeaponBuild& b) {
  BazookaTuning tuning;
  auto [tube, behaviour] =
      addHeldCooldownWeapon<Bazooka>(b, {.size = kTube, .grip = kGrip, .mass = tuning.mass}, tuning.maniment);
  auto& shell = tube.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), kTube, kOlive);
  shell.setOrderInLayer(2);
  shell.outline = {true, kDark, 0.03f};
  drawPiece(b.engine, tube, "Muzzle", {0, -kTube.y / 2}, Shape::of(ShapeKind::Rectangle), {0.5f, 0.16f}, kDark, 3);
  drawPiece(b.engine, tube, "Rear", {0, kTube.y / 2}, Shape::of(ShapeKind::Rectangle), {0.46f, 0.12f}, kDark, 3);
  drawPiece(b.engine, tube, "Handle", {0.25f, 0.15f}, Shape::of(ShapeKind::Rectangle), {0.14f, 0.3f}, kDark, 1);

  behaviour.SpeedBull = tuning.SpeedBull;
  behaviour.speed = tuning.speed;
  behaviour.mainHing = tube.get<HingeJoint2D>();
  behaviour.gunsprite =
      &readyIndicator(b.engine, tube, "gunsprite", {-0.26f, -0.3f}, Shape::of(ShapeKind::Circle), {0.16f, 0.16f});
  Shape burst = Shape::of(ShapeKind::Star);
  burst.points = 8;
  GameObject& flash = weaponPiece(b.engine, tube, "SuperShootParticle", {0, -kTube.y / 2 - 0.3f}, burst, {0.9f, 0.9f},
                                  kFlame, 5);
  flash.add<DestroyerManager>().timeToDesactive = 30;
  flash.setActive(false);
  behaviour.SuperShootParticle = &flash;

  GameObject* pool = b.links.pools.get();
  std::string prefix = b.blue() ? "Rocket 1." : "Rocket 2.";
  for (int i = 0; i < kRockets; ++i) {
    std::string name = prefix + std::to_string(i + 1);
    GameObject& blast = addBlast(b.engine, pool, (name + " Blast").c_str(), b.side, b.links, tuning.blast);
    behaviour.arrow.push_back(&addRocket(b.engine, pool, name, b.side, b.links, tuning.rocketMass, tuning.rocket, blast, 1));
  }
  GameObject& blast = addBlast(b.engine, pool, (prefix + "Power Blast").c_str(), b.side, b.links, tuning.blast);
  behaviour.SuperBullet =
      &addRocket(b.engine, pool, prefix + "Power", b.side, b.links, tuning.powerRocketMass, tuning.powerRocket, blast, 1.5f);

  finishWeapon(b, tube, tuning.tube);
  return {&tube};
}

}  // namespace qv

// The bomb as a fighter carries it, with its bombs and their blasts under the loose-part holder.

#include <string>

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/bomb.h"
#include "weapons/bomb_blast_manager.h"

namespace qv {

namespace {

// Tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct BombTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float Speed = 5;    // the throw's impulse along the aim; twice it is the spin's torque
  float speed = 10;   // the kick
  float bombMass = 0.3f;
  int fuse = 150;
  HitTuning held = weaponHits(15, "held bomb");
  HitTuning bomb = weaponHits(15, "bomb");
  BlastTuning blast{0.25f, 10, 800, weaponHits(15, "blast")};
};

constexpr int kBombs = 3;
constexpr float kRadius = 0.3f;
constexpr Color kIron{0.16f, 0.16f, 0.2f, 1};
constexpr Color kFuse{0.75f, 0.6f, 0.35f, 1};

// A round bomb with its fuse drawn on `o`, in `body` colour.
void drawBomb(Engine& engine, GameObject& o, float radius, Color body) {
  float d = 2 * radius;
  auto& ball = o.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{d, d}, body);
  ball.setOrderInLayer(3);
  ball.outline = {true, {0.05f, 0.05f, 0.06f, 1}, 0.03f};
  drawPiece(engine, o, "Shine", {-0.3f * radius, 0.3f * radius}, Shape::of(ShapeKind::Circle),
            {0.3f * radius, 0.3f * radius}, {1, 1, 1, 0.6f}, 4);
  drawPiece(engine, o, "Cap", {0, radius}, Shape::of(ShapeKind::Rectangle), {0.4f * radius, 0.25f * radius},
            {0.3f, 0.3f, 0.34f, 1}, 4);
  drawPiece(engine, o, "Fuse", {0.12f * radius, 1.3f * radius}, Shape::of(ShapeKind::Capsule),
            {0.1f * radius, 0.6f * radius}, kFuse, 4);
  Shape spark = Shape::of(ShapeKind::Star);
  spark.points = 6;
  drawPiece(engine, o, "Spark", {0.2f * radius, 1.65f * radius}, spark, {0.45f * radius, 0.45f * radius},
            {1, 0.8f, 0.2f, 1}, 5);
}

GameObject& addThrownBomb(Engine& engine, GameObject& holder, int i, FighterSide side, const WeaponLinks& links,
                          const BombTuning& tuning) {
  std::string n = std::to_string(i + 1);
  GameObject& blast = addBlast(engine, &holder, ("Blast " + n).c_str(), side, links, tuning.blast);
  GameObject& bomb = addProjectile(engine, &holder, ("Bomb " + n).c_str(), side, tuning.bombMass, 1);
  bomb.add<CircleCollider2D>(kRadius).setRestitution(0.3f);
  drawBomb(engine, bomb, kRadius, kIron);
  bomb.add<DestroyerManager>().timeToDesactive = tuning.fuse;
  bomb.add<BombBlastManager>().Explosion = &blast;
  configureHits(bomb.add<WeaponCollisionManager>(), side, tuning.bomb, links);
  return bomb;
}

}  // namespace

std::vector<GameObject*> buildBomb(const WeaponBuild& b) {
  BombTuning tuning;
  GameObject& held = b.addObject();
  held.setLocalRotation(180);
  holdIn(held, b.links.hand.get(), {0, -0.2f}, {tuning.mass, 0.5f, 1});
  held.add<CircleCollider2D>(kRadius);
  // The held bomb's own sprite is its ready indicator: black when ready, white while recharging.
  drawBomb(b.engine, held, kRadius, ready::kBlack);

  auto& behaviour = addWeaponBehaviour<Bomb>(b, held);
  behaviour.maniment = tuning.maniment;
  behaviour.Speed = tuning.Speed;
  behaviour.speed = tuning.speed;
  GameObject& holder = b.engine.create(b.looseName(), b.links.pools.get());
  for (int i = 0; i < kBombs; ++i)
    behaviour.SuperBullet.push_back(&addThrownBomb(b.engine, holder, i, b.side, b.links, tuning));

  finishWeapon(b, held, tuning.held);
  return {&held};
}

}  // namespace qv

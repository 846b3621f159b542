// The shield as a fighter carries it: a rounded board held by its back, a boss in the middle that
// shows the next power, and the shock wave it can send off its face, kept in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/shield.h"

namespace qv {

namespace {

struct ShieldTuning {
  float mass = 0.5f;
  float maniment = 3000;
  HitTuning hits = weaponHits(22, "board");
  // The wave takes an impulse of 60: heavy enough to fly at 15 units a second and shove what it meets.
  float waveMass = 4;
  int waveSteps = 60;
  HitTuning waveHits = weaponHits(22, "wave");
};

// The board faces +x; the hand holds it from behind, so the arm's pull turns the face along the aim.
constexpr Vec2 kBoard{0.3f, 1.4f};
constexpr Vec2 kDrawn{0.5f, 1.5f};
constexpr Vec2 kGrip{-0.3f, 0};
constexpr Vec2 kWave{2, 0.5f};
constexpr Color kWood{0.62f, 0.42f, 0.24f, 1};
constexpr Color kRim{0.7f, 0.72f, 0.76f, 1};

GameObject& addShockwave(Engine& engine, GameObject* pools, FighterSide side, const WeaponLinks& links,
                         const ShieldTuning& tuning) {
  bool blue = side == FighterSide::Blue;
  GameObject& wave = engine.create("Shockwave", pools);
  wave.setTag("arme");
  wave.setLayer(layer::weapon(!blue));
  addFlyingBody(wave, tuning.waveMass);
  wave.add<BoxCollider2D>(kWave);
  Color glow = blue ? Color{0.55f, 1, 1, 0.85f} : Color{1, 1, 0.5f, 0.85f};
  wave.add<SpriteRenderer>(crescentShape(), Vec2{2.2f, 0.9f}, glow).setOrderInLayer(3);
  drawPiece(engine, wave, "Core", {0, 0.05f}, crescentShape(), {1.7f, 0.45f}, {1, 1, 1, 0.9f}, 4);
  wave.add<DestroyerManager>().timeToDesactive = tuning.waveSteps;
  configureHits(wave.add<WeaponCollisionManager>(), side, tuning.waveHits, links);
  wave.setActive(false);
  return wave;
}

}  // namespace

std::vector<GameObject*> buildBouclier(const WeaponBuild& b) {
  const ShieldTuning tuning;
  const FighterNames& names = b.names();
  HeldWeapon held{kBoard, {}, kGrip, tuning.mass, 0.5f, 0.1f, 0};
  GameObject& shield = addHeldWeapon(b.engine, b.root, b.name(0), b.side, b.links, held);

  Shape board = Shape::of(ShapeKind::RoundedRectangle);
  board.cornerRadius = 0.14f;
  // Drawn a little wider than its collider so it reads as a shield edge on.
  auto& rim = drawPiece(b.engine, shield, "Rim", {}, board, kDrawn, kRim, 1);
  rim.outline = {true, kOutlineDark, 0.035f};
  drawPiece(b.engine, shield, "Board", {}, board, kDrawn - Vec2{0.12f, 0.12f}, kWood, 2);
  drawPiece(b.engine, shield, "Band", {}, Shape::of(ShapeKind::Rectangle), {kDrawn.x - 0.12f, 0.12f}, kRim, 2);
  auto& boss = drawPiece(b.engine, shield, "Boss", {0.06f, 0}, Shape::of(ShapeKind::Circle), {0.3f, 0.3f},
                              ready::colour(b.blue()), 3);
  boss.outline = {true, kOutlineDark, 0.025f};

  auto& behaviour = addWeaponBehaviour<Shield>(b, shield);
  behaviour.rb = shield.body();
  behaviour.maniment = tuning.maniment;
  behaviour.ImageIsReady = &boss;
  behaviour.Shockwave = &addShockwave(b.engine, b.links.pools.get(), b.side, b.links, tuning);
  behaviour.Bras = b.root.findInChildren(names.upperArm);
  behaviour.avantBras = b.root.findInChildren(names.forearm);
  behaviour.Corps = b.root.findInChildren(names.upperTorso);
  behaviour.PowerAbility = "rumble";
  behaviour.ShockWave = "wave";

  finishWeapon(b, shield, tuning.hits);
  return {&shield};
}

}  // namespace qv

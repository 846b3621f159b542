// The infinity gauntlet as a fighter carries it: a golden glove in the weapon hand with its crystal
// (the ready indicator, in the drawn power's colour) and the crystal's glow; and, in the side's pool,
// the objects of its powers: the bubble, the black hole, the slow-down zone, the ray and the meteor
// spawner with its meteors.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_effects.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "weapons/infinity_gauntlet.h"
#include "weapons/meteore_apparition.h"
#include "weapons/rebond_laser.h"

namespace qv {

namespace {

// The gauntlet's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct GauntletTuning {
  float maniment = 3000;
  float bubbleRadius = 1.5f;
  int bubbleLife = 200;
  float holeRadius = 3;
  float holePull = -40;  // on each enemy part inside: -400 would fling a fighter of 13 parts
  float holeDrag = 2;
  int holeLife = 170;
  Vec2 slowZone{8, 6};
  float slowDrag = 8;
  int slowLife = 200;
  float rayMass = 10;  // the impulse of 300 fires it at 30 u/s
  int rayLife = 60;
  float meteorRadius = 0.5f;
  float meteorMass = 2;
  int meteorLife = 150;  // one that meets nothing comes back
  int meteors = 6;
  float meteorEvery = 0.25f;  // seconds
  float meteorRange = 25;
  HitTuning glove = weaponHits(23, "glove");
  HitTuning ray = weaponHits(23, "ray");
  HitTuning meteor = weaponHits(23, "meteor");
};

constexpr Vec2 kGlove{0.5f, 0.6f};
constexpr Vec2 kGrip{-0.25f, 0};  // held at the wrist: its forward is +x
constexpr Vec2 kRay{3, 0.4f};
constexpr Color kGold{0.95f, 0.72f, 0.15f, 1};
constexpr Color kGoldDark{0.55f, 0.38f, 0.05f, 1};

void drawGlove(Engine& engine, GameObject& glove) {
  Shape palm = Shape::of(ShapeKind::RoundedRectangle);
  palm.cornerRadius = 0.15f;
  drawOn(glove, palm, kGlove, kGold, 1, kGoldDark, 0.04f);
  // Fingers curled at the front, each with a small stone.
  const Color stones[] = {{1, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 1, 1}, {0.2f, 0.9f, 0.3f, 1}, {1, 0.6f, 0.1f, 1}};
  for (int i = 0; i < 4; ++i) {
    float y = -0.22f + 0.147f * static_cast<float>(i);
    drawPiece(engine, glove, "Finger", {0.3f, y}, Shape::of(ShapeKind::Capsule), {0.2f, 0.13f}, kGold, 2).outline = {
        true, kGoldDark, 0.02f};
    drawPiece(engine, glove, "Stone", {0.3f, y}, Shape::of(ShapeKind::Circle), {0.07f, 0.07f}, stones[i], 3);
  }
  drawPiece(engine, glove, "Cuff", {-0.22f, 0}, Shape::of(ShapeKind::Rectangle), {0.1f, 0.66f}, kGoldDark, 2);
}

GameObject& poolObject(const WeaponBuild& b, const char* blue, const char* red, int layer) {
  GameObject& o = b.engine.create(b.blue() ? blue : red, b.links.pools.get());
  o.setLayer(layer);
  return o;
}

GameObject& bubble(const WeaponBuild& b, const GauntletTuning& t) {
  // On the side's shield layer, as the fighter's own shield: it stops only the other side's weapons.
  GameObject& o = poolObject(b, "Protection 1", "Protection 2", layer::shield(b.side == FighterSide::Red));
  o.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  o.add<CircleCollider2D>(t.bubbleRadius);
  float d = 2 * t.bubbleRadius;
  Color side = sideColour(b.side);
  o.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{d, d}, side.withAlpha(0.22f)).setOrderInLayer(6);
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 0.12f;
  weaponPiece(b.engine, o, "Rim", {}, ring, {d, d}, Color{0.85f, 0.95f, 1, 0.8f}, 7);
  weaponPiece(b.engine, o, "Shine", {-0.5f, 0.6f}, Shape::of(ShapeKind::Circle), {0.4f, 0.25f}, {1, 1, 1, 0.6f}, 7);
  o.add<DestroyerManager>().timeToDesactive = t.bubbleLife;
  o.setActive(false);
  return o;
}

GameObject& blackHole(const WeaponBuild& b, const GauntletTuning& t) {
  bool red = b.side == FighterSide::Red;
  GameObject& o = poolObject(b, "TrouNoir 1", "TrouNoir 2", layer::weapon(red));
  Rigidbody2D::Settings body;
  body.gravityScale = 0;
  body.linearDrag = t.holeDrag;
  o.add<Rigidbody2D>(body);
  auto& area = o.add<CircleCollider2D>(t.holeRadius);
  area.setTrigger(true);
  area.setUsedByEffector(true);
  auto& pull = o.add<PointEffector2D>();
  pull.forceMagnitude = t.holePull;
  pull.colliderMask = layer::bit(layer::body(!red));
  float d = 2 * t.holeRadius;
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 0.25f;
  o.add<SpriteRenderer>(ring, Vec2{d, d}, Color{0.6f, 0.2f, 0.9f, 0.45f}).setOrderInLayer(4);
  weaponPiece(b.engine, o, "Swirl", {}, Shape::of(ShapeKind::Circle), {d * 0.45f, d * 0.45f}, {0.45f, 0.1f, 0.7f, 0.5f}, 5);
  weaponPiece(b.engine, o, "Core", {}, Shape::of(ShapeKind::Circle), {0.9f, 0.9f}, {0.02f, 0, 0.05f, 1}, 6);
  o.add<DestroyerManager>().timeToDesactive = t.holeLife;
  o.setActive(false);
  return o;
}

GameObject& slowZone(const WeaponBuild& b, const GauntletTuning& t) {
  bool red = b.side == FighterSide::Red;
  GameObject& o = poolObject(b, "Ralentissement 1", "Ralentissement 2", layer::weapon(red));
  o.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  auto& area = o.add<BoxCollider2D>(t.slowZone);
  area.setTrigger(true);
  area.setUsedByEffector(true);
  auto& slow = o.add<AreaEffector2D>();
  slow.drag = t.slowDrag;
  slow.colliderMask = layer::bit(layer::body(!red));
  Shape box = Shape::of(ShapeKind::RoundedRectangle);
  box.cornerRadius = 0.6f;
  o.add<SpriteRenderer>(box, t.slowZone, Color{0.2f, 0.9f, 0.4f, 0.18f}).setOrderInLayer(-1);
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 0.08f;
  for (float r : {1.2f, 2.4f, 3.6f}) weaponPiece(b.engine, o, "Ripple", {}, ring, {r, r}, {0.3f, 1, 0.5f, 0.45f}, 0);
  o.add<DestroyerManager>().timeToDesactive = t.slowLife;
  o.setActive(false);
  return o;
}

GameObject& ray(const WeaponBuild& b, const GauntletTuning& t) {
  GameObject& o = addPooledShot(b.engine, b.links.pools.get(), b.blue() ? "Rayon 1" : "Rayon 2", b.side, b.links,
                                t.rayMass, 0, t.ray, t.rayLife);
  auto& box = o.add<BoxCollider2D>(kRay);
  box.setRestitution(1);
  box.setFriction(0);
  o.body()->setConstraints(freeze::kRotation);
  o.add<SpriteRenderer>(Shape::of(ShapeKind::Capsule), kRay + Vec2{0.3f, 0.35f}, Color{1, 0.45f, 0, 0.85f}).setOrderInLayer(4);
  drawPiece(b.engine, o, "Core", {}, Shape::of(ShapeKind::Capsule), {kRay.x, kRay.y * 0.45f}, {1, 0.95f, 0.7f, 1}, 5);
  o.add<rebondLaser>();
  return o;
}

// A meteor of the gauntlet's shower: a burning rock on the side's other weapon layer, so it meets the
// ground and the other fighter but never its own; it crumbles 0.1 s after it lands on anything.
Template meteor(const WeaponBuild& b, const GauntletTuning& t) {
  FighterSide side = b.side;
  WeaponLinks links = b.links;
  return [side, links, t](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& rock = addPooledShot(engine, parent, "Meteor", side, links, t.meteorMass, 1, t.meteor, t.meteorLife);
    rock.add<CircleCollider2D>(t.meteorRadius);
    float d = 2 * t.meteorRadius;
    Shape tail = polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    weaponPiece(engine, rock, "Tail", {0, 0.9f}, tail, {d * 0.9f, 1.6f}, {1, 0.55f, 0.1f, 0.75f}, 3);
    drawOn(rock, Shape::of(ShapeKind::Circle), Vec2{d, d}, Color{0.45f, 0.3f, 0.22f, 1}, 4, {0.2f, 0.1f, 0.05f, 1}, 0.05f);
    weaponPiece(engine, rock, "Glow", {-0.1f, -0.12f}, Shape::of(ShapeKind::Circle), {d * 0.4f, d * 0.4f},
                {1, 0.6f, 0.15f, 1}, 5);
    rock.add<DestroyOnHit>();
    rock.add<rebondLaser>().ColisionSound = "rumble";
    return rock;
  };
}

// Three yellow stars in a ring, spun by the gauntlet over the confused fighter's head.
GameObject& confusionSign(const WeaponBuild& b) {
  GameObject& o = b.engine.create(b.blue() ? "Confusion 1" : "Confusion 2", b.links.pools.get());
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 5;
  for (int i = 0; i < 3; ++i) {
    Vec2 at = rotate({0.45f, 0}, 120.0f * static_cast<float>(i));
    weaponPiece(b.engine, o, "Star", at, star, {0.35f, 0.35f}, {1, 0.95f, 0.1f, 1}, 8).get<SpriteRenderer>()->outline = {
        true, kOutlineDark, 0.03f};
  }
  o.setActive(false);
  return o;
}

MeteoreApparition& meteorSpawner(const WeaponBuild& b, const GauntletTuning& t) {
  GameObject& o = b.engine.create(b.blue() ? "MeteorLOL 1" : "MeteorLOL 2", b.links.pools.get());
  o.setPosition({0, 0, 0});
  auto& spawner = o.add<MeteoreApparition>();
  spawner.bloc = meteor(b, t);
  spawner.MinPosition = -t.meteorRange;
  spawner.MaxPosition = t.meteorRange;
  spawner.pooledAmount = t.meteors;
  spawner.fireTime = t.meteorEvery;
  o.setActive(false);  // the gauntlet switches it on, and it makes its meteors then
  return spawner;
}

}  // namespace

std::vector<GameObject*> buildInfinityGauntlet(const WeaponBuild& b) {
  GauntletTuning tuning;
  auto [glove, gauntlet] = addHeldCooldownWeapon<InfinityGauntlet>(b, {.size = kGlove, .grip = kGrip}, tuning.maniment);
  drawGlove(b.engine, glove);
  gauntlet.PowerAbility = "cosmic";
  gauntlet.ImageReflet = &drawPiece(b.engine, glove, "ImageReflet", {0, 0}, Shape::of(ShapeKind::Circle), {0.5f, 0.5f},
                                    {0, 0, 0, 0}, 3);
  gauntlet.ImageReflet->object().setTag("arme");
  gauntlet.ImageCrystale =
      &readyIndicator(b.engine, glove, "ImageCrystale", {0, 0}, Shape::of(ShapeKind::Circle), {0.24f, 0.24f});
  gauntlet.DirCode = b.links.hand ? b.links.hand->get<PlayerDirection>() : nullptr;
  if (b.links.pools) {
    gauntlet.Protection = &bubble(b, tuning);
    gauntlet.TrouNoir = &blackHole(b, tuning);
    gauntlet.Ralentissement = &slowZone(b, tuning);
    gauntlet.Rayon = &ray(b, tuning);
    gauntlet.MeteorLOL = &meteorSpawner(b, tuning);
    gauntlet.ConfusionSign = &confusionSign(b);
  }
  return {&finishWeapon(b, glove, tuning.glove)};
}

}  // namespace qv

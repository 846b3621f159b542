// The iron hand as a fighter carries it: an armoured fist in the weapon hand, its palm light (the
// ready indicator, in the drawn power's colour) and a logo of each power above the knuckles; and, in
// the side's pool, the laser it fires, the flame cone, the flame puff and the jet of its flight.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "fighter/trigger_hits.h"
#include "weapons/iron_hand.h"
#include "weapons/rebond_laser.h"

namespace qv {

namespace {

// The iron hand's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct IronHandTuning {
  float maniment = 3000;
  float laserMass = 4;   // the impulse of 140 fires it at 35 u/s
  float puffMass = 4;    // the puff's impulse of 40 throws it at 10 u/s
  int laserLife = 90;
  int flameLife = 110;
  int puffLife = 20;
  HitTuning fist = weaponHits(29, "fist");
  HitTuning laser = weaponHits(29, "laser");
  HitTuning flame = weaponHits(29, "flame");
  HitTuning puff = weaponHits(29, "puff");
};

constexpr Vec2 kFist{0.5f, 0.5f};
constexpr Vec2 kGrip{-0.25f, 0};  // held at its back: its forward is +x
constexpr Vec2 kLaser{2.5f, 0.3f};
constexpr float kFlameLength = 4, kFlameWidth = 1.5f;
constexpr float kPuffRadius = 0.35f;
constexpr Color kArmour{0.72f, 0.12f, 0.1f, 1};
constexpr Color kGold{0.95f, 0.75f, 0.2f, 1};
constexpr Color kFlame{1, 0.45f, 0.05f, 0.55f};
constexpr Color kFlameCore{1, 0.9f, 0.3f, 0.7f};

void drawFist(Engine& engine, GameObject& fist) {
  Shape armour = Shape::of(ShapeKind::RoundedRectangle);
  armour.cornerRadius = 0.12f;
  drawOn(fist, armour, kFist, kArmour, 1, kOutlineDark);
  // Gold knuckle plates along the front, a cuff at the back.
  for (float y : {-0.15f, 0.0f, 0.15f})
    drawPiece(engine, fist, "Knuckle", {0.17f, y}, Shape::of(ShapeKind::RoundedRectangle), {0.12f, 0.12f}, kGold, 2);
  drawPiece(engine, fist, "Cuff", {-0.22f, 0}, Shape::of(ShapeKind::Rectangle), {0.1f, 0.56f}, kGold, 2);
}

// A small icon of each power over the fist, shown only while that power is the next one.
std::vector<Ref<GameObject>> powerLogos(Engine& engine, GameObject& fist) {
  constexpr Vec2 at{0, 0.5f};
  GameObject& flame = weaponPiece(engine, fist, "FlameLogo", at, polygonShape({{-0.35f, -0.5f}, {0.35f, -0.5f}, {0, 0.5f}}),
                                  {0.26f, 0.34f}, {1, 0.5f, 0.05f, 1}, 5);
  GameObject& jet = weaponPiece(engine, fist, "JetLogo", at, Shape::of(ShapeKind::Arrow), {0.34f, 0.3f}, {0.3f, 1, 0.4f, 1}, 5);
  jet.setLocalRotation(90);
  GameObject& laser =
      weaponPiece(engine, fist, "LaserLogo", at, Shape::of(ShapeKind::Capsule), {0.4f, 0.1f}, {1, 0.2f, 1, 1}, 5);
  std::vector<Ref<GameObject>> logos{&flame, &jet, &laser};
  for (Ref<GameObject>& logo : logos) {
    logo->setTag("arme");
    logo->get<SpriteRenderer>()->outline = {true, kOutlineDark, 0.03f};
    logo->setActive(false);
  }
  return logos;
}

GameObject& laser(const WeaponBuild& b, const IronHandTuning& tuning) {
  GameObject& beam = addPooledShot(b.engine, b.links.pools.get(), b.blue() ? "IronLaser 1" : "IronLaser 2", b.side,
                                   b.links, tuning.laserMass, 0, tuning.laser, tuning.laserLife);
  auto& box = beam.add<BoxCollider2D>(kLaser);
  box.setRestitution(1);
  box.setFriction(0);
  beam.body()->setConstraints(freeze::kRotation);
  beam.add<SpriteRenderer>(Shape::of(ShapeKind::Capsule), kLaser + Vec2{0.2f, 0.25f}, Color{1, 0.15f, 0.35f, 0.55f})
      .setOrderInLayer(4);
  drawPiece(b.engine, beam, "Core", {}, Shape::of(ShapeKind::Capsule), {kLaser.x, kLaser.y * 0.45f}, {1, 0.9f, 0.95f, 1}, 5);
  beam.add<rebondLaser>();
  return beam;
}

// A trigger on the side's weapon layer that burns the other fighter's parts as they enter it.
void burns(GameObject& part, const WeaponBuild& b, const HitTuning& hits) {
  part.setTag("arme");
  part.setLayer(layer::weapon(b.side == FighterSide::Red));
  configureHits(part.add<WeaponCollisionManager>(), b.side, hits, b.links);
  part.add<TriggerHits>();
}

GameObject& flame(const WeaponBuild& b, const IronHandTuning& tuning) {
  GameObject& cone = b.engine.create(b.blue() ? "Flamme 1" : "Flamme 2", b.links.pools.get());
  cone.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  float w = kFlameWidth / 2;
  cone.add<PolygonCollider2D>(std::vector<Vec2>{{-0.15f, 0.2f}, {0.15f, 0.2f}, {w, kFlameLength}, {-w, kFlameLength}})
      .setTrigger(true);
  burns(cone, b, tuning.flame);
  Shape tongue = polygonShape({{-0.1f, -0.5f}, {0.1f, -0.5f}, {0.5f, 0.3f}, {0, 0.5f}, {-0.5f, 0.3f}});
  weaponPiece(b.engine, cone, "Fire", {0, kFlameLength / 2 + 0.1f}, tongue, {kFlameWidth, kFlameLength}, kFlame, 4);
  weaponPiece(b.engine, cone, "Core", {0, kFlameLength / 2 - 0.4f}, tongue, {kFlameWidth * 0.5f, kFlameLength * 0.7f},
              kFlameCore, 5);
  cone.add<DestroyerManager>().timeToDesactive = tuning.flameLife;
  cone.setActive(false);
  return cone;
}

GameObject& puff(const WeaponBuild& b, const IronHandTuning& tuning) {
  GameObject& p = b.engine.create(b.blue() ? "FlammeEffect 1" : "FlammeEffect 2", b.links.pools.get());
  Rigidbody2D::Settings body;
  body.mass = tuning.puffMass;
  body.gravityScale = -0.2f;  // it rises
  p.add<Rigidbody2D>(body);
  p.add<CircleCollider2D>(kPuffRadius).setTrigger(true);
  burns(p, b, tuning.puff);
  float d = 2 * kPuffRadius;
  p.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{d, d}, Color{1, 0.55f, 0.1f, 0.75f}).setOrderInLayer(5);
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 7;
  weaponPiece(b.engine, p, "Spark", {}, star, {d * 0.7f, d * 0.7f}, {1, 0.95f, 0.4f, 0.9f}, 6);
  p.add<DestroyerManager>().timeToDesactive = tuning.puffLife;
  p.setActive(false);
  return p;
}

GameObject& jet(const WeaponBuild& b) {
  GameObject& j = b.engine.create(b.blue() ? "Propulsion 1" : "Propulsion 2", b.links.pools.get());
  Shape cone = polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
  Shape exhaust = polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.15f, 0.5f}, {-0.15f, 0.5f}});
  weaponPiece(b.engine, j, "Jet", {0, 1.2f}, exhaust, {0.8f, 2.0f}, {1, 0.5f, 0.05f, 0.9f}, 4);
  weaponPiece(b.engine, j, "Core", {0, 0.85f}, cone, {0.45f, 1.2f}, {1, 0.95f, 0.6f, 1}, 5);
  j.setActive(false);
  return j;
}

}  // namespace

std::vector<GameObject*> buildIronHand(const WeaponBuild& b) {
  IronHandTuning tuning;
  auto [fist, hand] = addHeldCooldownWeapon<IronHand>(b, {.size = kFist, .grip = kGrip}, tuning.maniment);
  drawFist(b.engine, fist);
  hand.Indic = &readyIndicator(b.engine, fist, "Indic", {0.02f, 0}, Shape::of(ShapeKind::Circle), {0.22f, 0.22f});
  hand.Logos = powerLogos(b.engine, fist);
  GameObject* torso = b.root.findInChildren(b.names().upperTorso);
  hand.Corps = torso ? torso->body() : nullptr;
  if (b.links.pools) {
    hand.Laser = &laser(b, tuning);
    hand.Flamme = &flame(b, tuning);
    hand.FlammeEffect = &puff(b, tuning);
    hand.Propulsion = &jet(b);
  }
  return {&finishWeapon(b, fist, tuning.fist)};
}

}  // namespace qv

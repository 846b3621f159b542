// The guitar as a fighter carries it: held by the neck, its note the power's colour, and its three
// powers' parts (the laser, the upward blast, the note swarm) in the side's pool.

#include <cmath>

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/guitarre.h"
#include "weapons/rebond_laser.h"

namespace qv {

namespace {

// The guitar's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct GuitarTuning {
  float maniment = 3000;
  float mass = 0.6f;
  float lift = 400;  // the upward blast's push on each body part inside it
  float notePush = 300;
  int laserLife = 90, blastLife = 60, notesLife = 90;
  HitTuning guitar = weaponHits(13, "guitar");
  HitTuning laser = weaponHits(13, "laser");
  HitTuning notes = weaponHits(13, "notes");
};

// The guitar lies along its own x: the neck (held) at -x, the body at +x.
constexpr Vec2 kBody{0.9f, 0.6f};
constexpr Vec2 kBodyAt{0.2f, 0};
constexpr Vec2 kNeck{1.0f, 0.13f};
constexpr Vec2 kNeckAt{-0.7f, 0};
constexpr Vec2 kGrip{-0.85f, 0};
constexpr Color kWoodBody{0.86f, 0.36f, 0.12f, 1};
constexpr Color kWoodNeck{0.4f, 0.24f, 0.12f, 1};
constexpr Vec2 kBeam{0.3f, 6};
constexpr float kBeamFrom = 0.5f;  // the beam starts this far out of the guitar

// A quaver: an oval head at the bottom left, its stem and flag on the right, in the unit box.
Shape noteShape() {
  std::vector<Vec2> points{{0.15f, 0.5f}, {0.22f, 0.5f}, {0.45f, 0.18f}, {0.4f, 0.12f}, {0.22f, 0.28f}, {0.22f, -0.3f}};
  constexpr float kPi = 3.14159265f;
  for (int i = 1; i < 11; ++i) {
    float a = -static_cast<float>(i) * 2 * kPi / 12;
    points.push_back({-0.03f + 0.25f * std::cos(a), -0.3f + 0.2f * std::sin(a)});
  }
  points.push_back({0.15f, -0.2f});
  return polygonShape(std::move(points));
}

void drawGuitar(Engine& engine, GameObject& guitar) {
  // Two bouts make the body's waist.
  auto& lower = drawPiece(engine, guitar, "Body", kBodyAt + Vec2{0.12f, 0}, Shape::of(ShapeKind::Circle),
                          {0.62f, 0.62f}, kWoodBody, 2);
  lower.outline = {true, kOutlineDark, 0.035f};
  auto& upper = drawPiece(engine, guitar, "Bout", kBodyAt + Vec2{-0.2f, 0}, Shape::of(ShapeKind::Circle),
                          {0.46f, 0.48f}, kWoodBody, 2);
  upper.outline = {true, kOutlineDark, 0.035f};
  drawPiece(engine, guitar, "Hole", kBodyAt + Vec2{-0.06f, 0}, Shape::of(ShapeKind::Circle), {0.2f, 0.2f},
            {0.12f, 0.06f, 0.03f, 1}, 3);
  auto& neck = drawPiece(engine, guitar, "Neck", kNeckAt, Shape::of(ShapeKind::Rectangle), kNeck, kWoodNeck, 1);
  neck.outline = {true, kOutlineDark, 0.03f};
  drawPiece(engine, guitar, "Head", kNeckAt + Vec2{-kNeck.x / 2, 0}, Shape::of(ShapeKind::RoundedRectangle),
            {0.22f, 0.22f}, kWoodNeck, 1);
  drawPiece(engine, guitar, "Strings", {-0.3f, 0}, Shape::of(ShapeKind::Rectangle), {1.6f, 0.04f},
            {0.95f, 0.92f, 0.8f, 1}, 3);
  drawPiece(engine, guitar, "Bridge", kBodyAt + Vec2{0.24f, 0}, Shape::of(ShapeKind::Rectangle), {0.06f, 0.22f},
            {0.15f, 0.1f, 0.05f, 1}, 3);
}

// The beam: along its own +y out of the guitar, kinematic, placed on the guitar every step while it
// follows.
GameObject& laser(Engine& engine, const WeaponBuild& b, const GuitarTuning& tuning) {
  GameObject& beam = engine.create("Laser", b.links.pools.get());
  beam.setTag("arme");
  beam.setLayer(layer::weapon(!b.blue()));
  beam.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  Vec2 centre{0, kBeamFrom + kBeam.y / 2};
  beam.add<BoxCollider2D>(kBeam, centre);
  Color glow = b.blue() ? Color{0.3f, 1, 1, 0.55f} : Color{1, 0.95f, 0.3f, 0.55f};
  auto& halo = beam.add<SpriteRenderer>(Shape::of(ShapeKind::Capsule), Vec2{kBeam.x * 1.8f, kBeam.y}, glow);
  halo.offset = centre;
  halo.setOrderInLayer(3);
  drawPiece(engine, beam, "Core", centre, Shape::of(ShapeKind::Capsule), {kBeam.x * 0.6f, kBeam.y},
            {1, 1, 1, 0.95f}, 4);
  beam.add<rebondLaser>();
  beam.add<DestroyerManager>().timeToDesactive = tuning.laserLife;
  configureHits(beam.add<WeaponCollisionManager>(), b.side, tuning.laser, b.links);
  beam.setActive(false);
  return beam;
}

// The upward blast: a tall trigger that lifts the other side's body parts, drawn as rising streaks.
GameObject& upwardBlast(Engine& engine, const WeaponBuild& b, const GuitarTuning& tuning) {
  GameObject& blast = engine.create("UpSouffle", b.links.pools.get());
  blast.setLayer(layer::weapon(!b.blue()));
  blast.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  auto& area = blast.add<BoxCollider2D>(Vec2{3, 6}, Vec2{0, 2});
  area.setTrigger(true);
  area.setUsedByEffector(true);
  auto& push = blast.add<AreaEffector2D>();
  push.forceAngle = 90;
  push.forceMagnitude = tuning.lift;
  push.colliderMask = layer::bit(layer::body(b.blue()));
  auto& column = blast.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{3, 6},
                                           Color{0.6f, 1, 0.6f, 0.18f});
  column.offset = {0, 2};
  column.setOrderInLayer(2);
  Shape arrow = Shape::of(ShapeKind::Arrow);
  for (int i = 0; i < 3; ++i) {
    GameObject& streak = weaponPiece(engine, blast, "Streak", {-0.9f + 0.9f * static_cast<float>(i), 0.5f + 1.5f * (i % 2)},
                                     arrow, {1.4f, 0.5f}, {0.7f, 1, 0.7f, 0.7f}, 3);
    streak.setLocalRotation(90);
  }
  blast.add<DestroyerManager>().timeToDesactive = tuning.blastLife;
  blast.setActive(false);
  return blast;
}

// The note swarm: five notes turning round its centre, each a small solid that strikes, inside a ring
// that pushes the other side's body parts away.
GameObject& noteSwarm(Engine& engine, const WeaponBuild& b, const GuitarTuning& tuning) {
  GameObject& swarm = engine.create("RandomAttackNote", b.links.pools.get());
  swarm.setTag("arme");
  swarm.setLayer(layer::weapon(!b.blue()));
  swarm.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  auto& ring = swarm.add<CircleCollider2D>(2.0f);
  ring.setTrigger(true);
  ring.setUsedByEffector(true);
  auto& push = swarm.add<PointEffector2D>();
  push.forceMagnitude = tuning.notePush;
  push.colliderMask = layer::bit(layer::body(b.blue()));
  auto& glow = swarm.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{4, 4}, Color{1, 0.4f, 1, 0.12f});
  glow.setOrderInLayer(2);
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < 5; ++i) {
    float a = static_cast<float>(i) * 2 * kPi / 5;
    Vec2 at{1.2f * std::cos(a), 1.2f * std::sin(a)};
    GameObject& note = weaponPiece(engine, swarm, "Note", at, noteShape(), {0.55f, 0.7f},
                                   i % 2 ? Color{1, 0.3f, 1, 1} : Color{0.75f, 0.2f, 1, 1}, 4);
    note.setTag("arme");
    note.setLayer(swarm.layer());
    note.get<SpriteRenderer>()->outline = {true, kOutlineDark, 0.03f};
    note.add<CircleCollider2D>(0.22f, Vec2{-0.05f, -0.1f});
  }
  swarm.add<DestroyerManager>().timeToDesactive = tuning.notesLife;
  configureHits(swarm.add<WeaponCollisionManager>(), b.side, tuning.notes, b.links);
  swarm.setActive(false);
  return swarm;
}

}  // namespace

std::vector<GameObject*> buildGuitarre(const WeaponBuild& b) {
  GuitarTuning tuning;
  GameObject& guitar = b.addObject();
  guitar.setLocalRotation(90);  // the body up
  holdIn(guitar, b.links.hand.get(), kGrip, {tuning.mass});
  guitar.add<BoxCollider2D>(kBody, kBodyAt);
  guitar.add<BoxCollider2D>(Vec2{kNeck.x, 0.16f}, kNeckAt);
  drawGuitar(b.engine, guitar);

  auto& behaviour = addWeaponBehaviour<Guitarre>(b, guitar);
  behaviour.maniment = tuning.maniment;
  // The note on the body, in the drawn power's colour while ready.
  behaviour.symboleUlt = &readyIndicator(b.engine, guitar, "symboleUlt", kBodyAt + Vec2{0.16f, 0.05f}, noteShape(),
                                         {0.34f, 0.42f});
  behaviour.symboleUlt->object().setLocalRotation(-90);  // upright while the body is up
  behaviour.Laser = &laser(b.engine, b, tuning);
  behaviour.UpSouffle = &upwardBlast(b.engine, b, tuning);
  behaviour.RandomAttackNote = &noteSwarm(b.engine, b, tuning);
  finishWeapon(b, guitar, tuning.guitar);
  return {&guitar};
}

}  // namespace qv

// The electric axe as a fighter carries it: a handle in the weapon hand and the double head hinged on
// its top, with its rune, its shock ring and its knock-back; the wind, the thunder blast and the
// shock's ring wait under the side's loose-part holder.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/disemblr.h"
#include "weapons/electric_axe.h"
#include "weapons/telepoter_manager.h"

namespace qv {

namespace {

// The axe's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct ElectricAxeTuning {
  float maniment = 3000;
  float handleMass = 0.5f;
  float headMass = 0.5f;
  // Light in the air: the return pull (the hand's distance times at most 3) must beat the axe's
  // weight from a few units away, or a throw below the hand would hang there.
  float gravityScale = 0.3f;
  int windLife = 245;
  int waveLife = 18;
  HitTuning head = weaponHits(31, "head");
  HitTuning handle = weaponHits(31, "handle");
  BlastTuning blast{0.2f, 15, 900, weaponHits(31, "blast")};
};

constexpr Vec2 kHandle{0.14f, 2.0f};
constexpr Vec2 kGrip{0, -0.8f};
constexpr Vec2 kHeadBox{1.2f, 0.7f};
constexpr float kHeadOnHandle = 0.85f;  // the head's hinge above the handle's middle
constexpr float kShockRadius = 2.2f;
constexpr Vec2 kWindBox{6, 20};
constexpr Color kWood{0.42f, 0.28f, 0.16f, 1};
constexpr Color kSteel{0.62f, 0.68f, 0.78f, 1};
constexpr Color kEdge{0.85f, 0.95f, 1, 1};
constexpr Color kElectric{0.55f, 0.85f, 1, 1};

void drawHead(Engine& engine, GameObject& head) {
  Shape bit = polygonShape({{0, -0.2f}, {0.35f, -0.5f}, {0.5f, -0.25f}, {0.5f, 0.25f}, {0.35f, 0.5f}, {0, 0.2f}});
  for (float side : {-1.0f, 1.0f}) {
    GameObject& blade = weaponPiece(engine, head, side < 0 ? "Bit Left" : "Bit Right", {side * 0.3f, 0}, bit,
                                    {0.6f, 0.95f}, kSteel, 2);
    blade.setLocalScale({side, 1, 1});
    blade.get<SpriteRenderer>()->outline = {true, kOutlineDark, 0.03f};
    drawPiece(engine, head, "Edge", {side * 0.58f, 0}, Shape::of(ShapeKind::Rectangle), {0.05f, 0.5f}, kEdge, 3);
  }
  auto& hub = drawPiece(engine, head, "Hub", {}, Shape::of(ShapeKind::RoundedRectangle), {0.3f, 0.42f}, kSteel, 3);
  hub.outline = {true, kOutlineDark, 0.03f};
}

// The shock ring of a thrown axe: a trigger round the head (off until a throw strikes) whose disemblr
// stiffens the other fighter inside it.
CircleCollider2D& shockRing(Engine& engine, GameObject& head) {
  GameObject& choc = engine.create("Choc", &head);
  choc.setLayer(head.layer());
  auto& ring = choc.add<CircleCollider2D>(kShockRadius);
  ring.setTrigger(true);
  ring.setEnabled(false);
  choc.add<disemblr>().PowerAbility = "zap";
  return ring;
}

GameObject& wind(Engine& engine, GameObject& holder, const WeaponBuild& b, const ElectricAxeTuning& tuning) {
  GameObject& vent = engine.create("Vent", &holder);
  vent.setLayer(layer::weapon(!b.blue()));
  vent.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  auto& area = vent.add<BoxCollider2D>(kWindBox, Vec2{0, -kWindBox.y / 2});
  area.setTrigger(true);
  area.setUsedByEffector(true);
  auto& push = vent.add<AreaEffector2D>();
  push.forceAngle = 90;
  push.colliderMask = layer::bit(layer::body(b.blue()));
  for (int i = 0; i < 6; ++i) {
    float x = -2.2f + 0.9f * static_cast<float>(i);
    float y = -2.5f - 2.7f * static_cast<float>(i % 3) - 0.8f * static_cast<float>(i % 2);
    drawPiece(engine, vent, "Streak", {x, y}, Shape::of(ShapeKind::Capsule), {0.12f, 2.4f},
              {0.9f, 0.97f, 1, 0.55f}, 5);
  }
  vent.add<DestroyerManager>().timeToDesactive = tuning.windLife;
  vent.setActive(false);
  return vent;
}

GameObject& waveEffect(Engine& engine, GameObject& holder, const ElectricAxeTuning& tuning) {
  GameObject& wave = engine.create("ElectricWaveEffect", &holder);
  float d = 2 * kShockRadius;
  Shape band = Shape::of(ShapeKind::Ring);
  band.thickness = 0.15f;
  wave.add<SpriteRenderer>(band, Vec2{d, d}, kElectric).setOrderInLayer(5);
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 10;
  star.innerRatio = 0.35f;
  weaponPiece(engine, wave, "Spark", {}, star, {d * 0.7f, d * 0.7f}, {0.9f, 0.97f, 1, 0.85f}, 6);
  wave.add<DestroyerManager>().timeToDesactive = tuning.waveLife;
  wave.setActive(false);
  return wave;
}

}  // namespace

std::vector<GameObject*> buildElectricAxe(const WeaponBuild& b) {
  ElectricAxeTuning tuning;

  GameObject& handle = b.addObject(0);
  holdIn(handle, b.links.hand.get(), kGrip, {tuning.handleMass, 0.5f, tuning.gravityScale}, 60);
  handle.add<BoxCollider2D>(kHandle);
  drawOn(handle, Shape::of(ShapeKind::Capsule), kHandle, kWood, 1, kOutlineDark);
  drawPiece(b.engine, handle, "Wrap", {0, kGrip.y}, Shape::of(ShapeKind::Rectangle), {0.18f, 0.4f}, sideColour(b.side), 2);
  handle.add<TelepoterManager>();
  configureHits(handle.add<WeaponCollisionManager>(), b.side, tuning.handle, b.links);

  GameObject& head = b.addObject(1);
  head.setLocalPosition(handle.localPosition() + Vec3{0, kHeadOnHandle, -0.01f});
  Rigidbody2D::Settings body;
  body.mass = tuning.headMass;
  body.linearDrag = 0.5f;
  body.angularDrag = 0.5f;
  body.gravityScale = tuning.gravityScale;
  body.continuous = true;
  head.add<Rigidbody2D>(body);
  head.add<BoxCollider2D>(kHeadBox);
  auto& blade = head.add<HingeJoint2D>(handle.body(), Vec2{});
  drawHead(b.engine, head);
  head.add<TelepoterManager>();

  auto& axe = addWeaponBehaviour<DoubleAxe>(b, head);
  axe.maniment = tuning.maniment;
  axe.bras = b.links.hand;
  axe.Manche = &handle;
  axe.manche = handle.body();
  axe.jointArme = handle.get<HingeJoint2D>();
  axe.jointLame = &blade;
  axe.IndicColor = &readyIndicator(b.engine, head, "IndicColor", {0, 0}, polygonShape({{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}}), {0.26f, 0.34f});
  axe.electricChocWave = &shockRing(b.engine, head);
  KnockBackParts push = addKnockBack(b.engine, head, b.side);
  axe.KnockBack = push.effector;
  axe.KnockBackTaille = push.area;
  axe.PowerAbility = "thunder";
  axe.PowerWind = "gale";
  axe.PowerPunch = "boom";

  GameObject& holder = b.engine.create(b.looseName(), b.links.pools.get());
  axe.Vent = &wind(b.engine, holder, b, tuning);
  axe.WindParam = axe.Vent->get<AreaEffector2D>();
  axe.axePunch = &addBlast(b.engine, &holder, "axePunch", b.side, b.links, tuning.blast);
  axe.ElectricWaveEffect = &waveEffect(b.engine, holder, tuning);

  handle.setActive(false);
  finishWeapon(b, head, tuning.head);
  return {&handle, &head};
}

}  // namespace qv

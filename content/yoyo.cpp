// The yo-yo as a fighter carries it: a ball on a string from the weapon hand ("Yoyo1" / "Yoyo2"),
// its trail, its burst and its ready dot, and the push zone of its blast waiting in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "weapons/tether_line.h"
#include "weapons/yoyo.h"

namespace qv {

namespace {

// The yo-yo's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct YoyoTuning {
  float speed = 4000;
  float mass = 0.5f;
  float string = 2.6f;  // the string's length: the ball never goes farther from the hand
  int burstSteps = 30;
  int zoneSteps = 8;
  HitTuning ball = weaponHits(6, "yo-yo");
};

constexpr float kRadius = 0.3f;
constexpr Color kString{0.92f, 0.92f, 0.95f, 1};

void drawBall(Engine& engine, GameObject& ball, Color side) {
  float d = 2 * kRadius;
  drawOn(ball, Shape::of(ShapeKind::Circle), Vec2{d, d}, side, 2, kOutlineDark);
  Shape groove = Shape::of(ShapeKind::Ring);
  groove.thickness = 0.05f;
  drawPiece(engine, ball, "Groove", {}, groove, Vec2{d * 0.7f, d * 0.7f}, kOutlineDark, 3);
}

GameObject& burst(Engine& engine, GameObject& ball, int steps) {
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 10;
  star.innerRatio = 0.45f;
  GameObject& o = weaponPiece(engine, ball, "ExplosionYoyo", {}, star, {2.2f, 2.2f}, {1, 0.85f, 0.35f, 0.9f}, 6);
  o.add<DestroyerManager>().timeToDesactive = steps;
  o.setActive(false);
  return o;
}

// The blast's push: a trigger circle that shoves the other fighter's parts, shown as a pale ring.
GameObject& pushZone(Engine& engine, const WeaponLinks& links, FighterSide side, int steps) {
  bool red = side == FighterSide::Red;
  GameObject& zone = engine.create("ExplosionYoyoCollider", links.pools.get());
  zone.setTag("arme");
  zone.setLayer(layer::weapon(red));
  zone.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  auto& area = zone.add<CircleCollider2D>(YoyoFrame::kKnockBackRadius);
  area.setTrigger(true);
  area.setUsedByEffector(true);
  zone.add<PointEffector2D>().colliderMask = layer::bit(layer::body(!red));
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 0.25f;
  float d = 2 * YoyoFrame::kKnockBackRadius;
  zone.add<SpriteRenderer>(ring, Vec2{d, d}, ready::colour(!red).withAlpha(0.6f)).setOrderInLayer(5);
  zone.add<DestroyerManager>().timeToDesactive = steps;
  zone.setActive(false);
  return zone;
}

}  // namespace

std::vector<GameObject*> buildYoyo(const WeaponBuild& b) {
  YoyoTuning tuning;
  GameObject& ball = addTetheredBall(b, {tuning.mass, kRadius, tuning.string, 1.2f});
  GameObject* hand = b.links.hand.get();
  drawBall(b.engine, ball, sideColour(b.side));

  auto& yoyo = addWeaponBehaviour<Yoyo>(b, ball);
  yoyo.Bras = b.links.hand;
  yoyo.speed = tuning.speed;
  yoyo.YOYO = &addReadyTrail(b.engine, ball, b.blue());
  yoyo.ExplosionYoyo = &burst(b.engine, ball, tuning.burstSteps);
  GameObject& zone = pushZone(b.engine, b.links, b.side, tuning.zoneSteps);
  yoyo.ExplosionYoyoCollider = &zone;
  yoyo.KnockBack = zone.get<PointEffector2D>();
  yoyo.KnockBackTaille = zone.get<CircleCollider2D>();
  yoyo.ImageIsReady = &readyIndicator(b.engine, ball, "ImageIsReady", {}, Shape::of(ShapeKind::Circle), {0.18f, 0.18f});

  GameObject& string = b.engine.create("filDuYoyo", &ball);
  auto& line = string.add<LineRenderer>();
  line.startWidth = line.endWidth = 0.04f;
  line.startColor = line.endColor = kString;
  line.setOrderInLayer(1);
  string.add<TetherLine>().join(&ball, hand);
  yoyo.filDuYoyo = &line;

  finishWeapon(b, ball, tuning.ball);
  return {&ball};
}

}  // namespace qv

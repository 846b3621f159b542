/*
 * Assembles weapons from shared steps, each adding components to an engine object and returning it
 * for the builder to finish. Held weapons go from addWeaponObject through holdIn, which places and
 * hinges them, to finishWeapon, which adds the hit resolver and switches them off. Projectiles,
 * blasts and rising blocks are instead made in a container and left inactive at once. The order
 * matters in places: rotation is set before the grip is placed, and the layer before a knock-back
 * ring copies it.
 */
#include "content/weapon_parts.h"

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "modes/montagne.h"
#include "weapons/ball.h"
#include "weapons/blast_effecter.h"
#include "weapons/explosion.h"
#include "weapons/knock_back.h"
#include "weapons/weapon_frame.h"

namespace qv {

// The two flags are opposites: PlayerOneOrTwo is true for red, isBlue for blue. Both must be set
// from the same side, or the weapon would act for one fighter and show the other's colour.
void takeSide(WeaponContext& weapon, FighterSide side, const WeaponLinks& links) {
  weapon.PlayerOneOrTwo = side == FighterSide::Red;
  weapon.isBlue = side == FighterSide::Blue;
  weapon.leftJoystick = links.left;
  weapon.rightJoystick = links.right;
}

// The weapon's rotation must already be set, because the grip is turned by it to find the
// position. A limit of zero or less leaves the hinge free.
Rigidbody2D& holdIn(GameObject& weapon, GameObject* hand, Vec2 grip, const HeldBody& settings, float limit) {
  if (hand) {
    // Only the parent's position is subtracted, so this gives a local point as long as the parent
    // is neither turned nor scaled.
    Vec2 handAt = hand->position().xy() - (weapon.parent() ? weapon.parent()->position().xy() : Vec2{});
    // Putting the origin at the hand minus the turned grip lands the grip on the hand. With the
    // hand at {0, 1.6}, a grip of {0, -0.4} and no rotation, the weapon sits at {0, 2}.
    weapon.setLocalPosition({handAt - rotate(grip, weapon.localRotation()), -0.03f});
  }
  Rigidbody2D::Settings body;
  body.mass = settings.mass;
  body.linearDrag = settings.drag;
  body.angularDrag = settings.drag;
  body.gravityScale = settings.gravityScale;
  body.continuous = true;
  auto& rb = weapon.add<Rigidbody2D>(body);
  // A hand without a body still places the weapon but gives the hinge nothing to attach to, so
  // none is made.
  if (hand && hand->body()) {
    auto& hinge = weapon.add<HingeJoint2D>(hand->body(), grip);
    if (limit > 0) {
      hinge.setUseLimits(true);
      hinge.setLimits({-limit, limit});
    }
  }
  return rb;
}

Rigidbody2D& holdInHand(GameObject& weapon, const WeaponLinks& links, const HeldWeapon& held) {
  GameObject* hand = links.hand.get();
  // Without a hand, where the weapon hand of a standing fighter is.
  if (!hand) weapon.setLocalPosition({Vec2{0, 1.624f} - rotate(held.grip, weapon.localRotation()), -0.03f});
  // With a null hand, holdIn neither moves nor hinges the weapon, so the standing position set
  // above is kept.
  Rigidbody2D& body = holdIn(weapon, hand, held.grip, {held.mass, held.drag, 1});
  weapon.add<BoxCollider2D>(held.size, held.colliderOffset, held.cornerRadius);
  return body;
}

GameObject& addHeldWeapon(Engine& engine, GameObject& root, const char* name, FighterSide side,
                          const WeaponLinks& links, const HeldWeapon& held) {
  GameObject& weapon = addWeaponObject(engine, root, name, side);
  // Comes before holdInHand, which reads the rotation to place the grip; turning the weapon
  // afterwards would swing the grip off the hand.
  weapon.setLocalRotation(held.rotation);
  holdInHand(weapon, links, held);
  return weapon;
}

GameObject& finishWeapon(const WeaponBuild& build, GameObject& object, const HitTuning& hits) {
  // The resolver goes on the weapon object itself, not on its drawn pieces.
  configureHits(object.add<WeaponCollisionManager>(), build.side, hits, build.links);
  object.setActive(false);
  return object;
}

SpriteRenderer& drawOn(GameObject& object, Shape shape, Vec2 size, Color colour, int order, Color outline,
                       float outlineWidth) {
  auto& sprite = object.add<SpriteRenderer>(std::move(shape), size, colour);
  sprite.setOrderInLayer(order);
  sprite.outline = {true, outline, outlineWidth};
  return sprite;
}

// Sets neither tag nor layer, so a piece that must count as part of the weapon has to be tagged by
// its caller, as readyIndicator does.
GameObject& weaponPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                        Color color, int order) {
  GameObject& o = engine.create(name, &parent);
  o.setLocalPosition({at, -0.01f});
  o.add<SpriteRenderer>(std::move(shape), size, color).setOrderInLayer(order);
  return o;
}

SpriteRenderer& drawPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                          Color color, int order) {
  // The dereference holds because weaponPiece adds a sprite to each object it makes.
  return *weaponPiece(engine, parent, name, at, std::move(shape), size, color, order).get<SpriteRenderer>();
}

SpriteRenderer& readyIndicator(Engine& engine, GameObject& weapon, const char* name, Vec2 at, Shape shape, Vec2 size) {
  GameObject& o = weaponPiece(engine, weapon, name, at, std::move(shape), size, {1, 1, 1, 1}, 4);
  o.setTag("arme");
  auto& sprite = *o.get<SpriteRenderer>();
  sprite.outline = {true, {0.1f, 0.1f, 0.12f, 1}, 0.03f};
  return sprite;
}

// The plain dot is the general indicator with a circle 0.26 across.
SpriteRenderer& readyIndicator(Engine& engine, GameObject& weapon, Vec2 at) {
  return readyIndicator(engine, weapon, "symboleUlt", at, Shape::of(ShapeKind::Circle), {0.26f, 0.26f});
}

LineRenderer& chargeMeter(Engine& engine, GameObject& weapon, Vec2 at, Color ready) {
  GameObject& o = engine.create("SwordCharge", &weapon);
  o.setLocalPosition({at, -0.02f});
  // The squashed y axis shortens what the weapon draws: a second point set at y = 1 ends 0.7 above
  // the meter's origin.
  o.setLocalScale({1, 0.7f, 1});
  auto& line = o.add<LineRenderer>();
  // Points are in the meter's own space, so the line follows the weapon as it swings.
  line.useWorldSpace = false;
  line.setPointCount(2);
  line.setPoint(0, {0, 0, 0});
  // Both points start together, so the meter has no length until the weapon moves this one.
  line.setPoint(1, {0, 0, 0});
  line.startWidth = line.endWidth = 0.12f;
  line.startColor = ready;
  line.endColor = {1, 1, 1, 1};
  line.setOrderInLayer(2);
  return line;
}

GameObject& gasJet(Engine& engine, GameObject& weapon, Vec2 at) {
  // A triangle with its wide edge on top and its tip below. At a height of 0.9 the tip lies 0.45
  // under `at`.
  Shape cone = polygonShape({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}});
  GameObject& gas = weaponPiece(engine, weapon, "Gaz", at, cone, {0.5f, 0.9f}, {1, 0.75f, 0.3f, 0.85f}, 1);
  // The core is a child of the jet, so switching the jet on or off takes the core with it. It
  // spans -0.15 to 0.35 in the jet's space, inside the outer flame's -0.45 to 0.45.
  weaponPiece(engine, gas, "Core", {0, 0.1f}, cone, {0.25f, 0.5f}, {1, 1, 0.85f, 0.95f}, 2);
  gas.setActive(false);
  return gas;
}

Color sideReadyColor(FighterSide side) { return ready::colour(side == FighterSide::Blue); }

Rigidbody2D& addFlyingBody(GameObject& part, float mass) {
  Rigidbody2D::Settings body;
  body.mass = mass;
  body.gravityScale = 0;
  body.continuous = true;
  return part.add<Rigidbody2D>(body);
}

GameObject& addThrownObject(Engine& engine, const WeaponLinks& links, const char* name, FighterSide side, float mass) {
  return addProjectile(engine, links.pools.get(), name, side, mass, 1);
}

// Gives a body but no collider and no hit resolver; the caller adds those to the inactive object
// before it is first used.
GameObject& addProjectile(Engine& engine, GameObject* container, const char* name, FighterSide side, float mass,
                          float gravityScale) {
  bool red = side == FighterSide::Red;
  GameObject& thrown = engine.create(name, container);
  thrown.setTag("arme");
  thrown.setLayer(red ? layer::kRedAltWeapon : layer::kBlueAltWeapon);
  Rigidbody2D::Settings body;
  body.mass = mass;
  body.angularDrag = 0.05f;
  body.gravityScale = gravityScale;
  body.continuous = true;
  thrown.add<Rigidbody2D>(body);
  thrown.setActive(false);
  return thrown;
}

GameObject& addBlast(Engine& engine, GameObject* container, const char* name, FighterSide side,
                     const WeaponLinks& links, const BlastTuning& tuning) {
  bool red = side == FighterSide::Red;
  GameObject& blast = engine.create(name, container);
  blast.setTag("arme");
  blast.setLayer(layer::weapon(red));
  // A kinematic body is not pushed by what it touches, so the blast stays put while its contacts
  // are resolved.
  blast.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  blast.add<CircleCollider2D>(tuning.radius);
  // The push ring is as big as the blast, so it grows with it.
  KnockBackParts push = addKnockBack(engine, blast, side);
  // addKnockBack makes the ring with a radius of 1, so it has to be resized here to match the
  // blast's collider.
  setKnockBack(push.effector, push.area, tuning.push, tuning.radius);

  // The sprite takes a diameter and the collider a radius: the default 0.15 draws a disc 0.3
  // across, with a flash of 0.255 inside it.
  float d = 2 * tuning.radius;
  blast.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{d, d}, Color{1, 0.55f, 0.1f, 0.75f}).setOrderInLayer(5);
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 9;
  star.innerRatio = 0.55f;
  GameObject& flash = weaponPiece(engine, blast, "Flash", {}, star, {d * 0.85f, d * 0.85f}, {1, 0.95f, 0.5f, 0.9f}, 6);
  blast.add<explosion>().taille = 1;
  blast.add<BlastEffecter>().Effet = &flash;
  // Counted in steps, like the growth: a larger value gives the blast more time to grow as well as
  // to stay, so it reaches further.
  blast.add<DestroyerManager>().timeToDesactive = tuning.steps;
  configureHits(blast.add<WeaponCollisionManager>(), side, tuning.hits, links);
  blast.setActive(false);
  return blast;
}

// The collider is left to the caller, since shots differ in shape.
GameObject& addPooledShot(Engine& engine, GameObject* container, const char* name, FighterSide side,
                          const WeaponLinks& links, float mass, float gravityScale, const HitTuning& hits, int life) {
  GameObject& shot = addProjectile(engine, container, name, side, mass, gravityScale);
  configureHits(shot.add<WeaponCollisionManager>(), side, hits, links);
  shot.add<DestroyerManager>().timeToDesactive = life;
  return shot;
}

GameObject& addBullet(Engine& engine, GameObject* container, const char* name, FighterSide side,
                      const WeaponLinks& links, const HitTuning& hits, GameObject* puff, float radius) {
  constexpr float kMass = 0.1f;
  // In steps: the longest a bullet that meets nothing stays out.
  constexpr int kLife = 150;
  GameObject& bullet = addPooledShot(engine, container, name, side, links, kMass, 0, hits, kLife);
  bullet.add<CircleCollider2D>(radius);
  // With the default radius of 0.08 the disc is 0.16 across, and the streak below is centred at
  // -0.2 with a length of 0.32. It therefore runs from -0.36 to -0.04, starting under the disc so
  // that no gap shows.
  float d = 2 * radius;
  auto& shell = bullet.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{d, d}, Color{0.98f, 0.85f, 0.3f, 1});
  shell.setOrderInLayer(4);
  shell.outline = {true, {0.2f, 0.15f, 0.05f, 1}, 0.02f};
  // A short streak behind it, along its -y (it flies along its own +y).
  drawPiece(engine, bullet, "Streak", {0, -2.5f * radius}, Shape::of(ShapeKind::Capsule), {d * 0.7f, 4 * radius},
            {1, 0.95f, 0.7f, 0.55f}, 3);
  bullet.add<ball>().shootExplosion = puff;
  return bullet;
}

// Has no body, collider or hit resolver, so it is only a picture and cannot hurt or block.
GameObject& addImpactPuff(Engine& engine, GameObject* container, const char* name, float size) {
  GameObject& puff = engine.create(name, container);
  puff.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{size, size}, Color{0.85f, 0.85f, 0.8f, 0.8f})
      .setOrderInLayer(5);
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 6;
  weaponPiece(engine, puff, "Spark", {}, star, {size * 0.8f, size * 0.8f}, {1, 0.9f, 0.4f, 0.9f}, 6);
  puff.add<DestroyerManager>().timeToDesactive = 20;
  puff.setActive(false);
  return puff;
}

KnockBackParts addKnockBack(Engine& engine, GameObject& weapon, FighterSide side) {
  bool red = side == FighterSide::Red;
  GameObject& push = engine.create("KnockBack", &weapon);
  // Copies the layer the weapon has at this moment, so a builder that moves the weapon to another
  // layer must do it before this call.
  push.setLayer(weapon.layer());
  auto& area = push.add<CircleCollider2D>(1.0f);
  // As a trigger the circle blocks nothing; marking it for the effector is what turns an overlap
  // into a push.
  area.setTrigger(true);
  area.setUsedByEffector(true);
  auto& effector = push.add<PointEffector2D>();
  // `!red` picks the opposite side's body layer, so the weapon's own fighter is not shoved by its
  // ring.
  effector.colliderMask = layer::bit(layer::body(!red));
  return {&effector, &area};
}

GameObject& addReadyTrail(Engine& engine, GameObject& weapon, bool blue) {
  GameObject& yoyo = engine.create("YOYO", &weapon);
  ParticleSettings trail;
  trail.continuous = true;
  // A rate of 40 with a lifetime of 0.35 keeps about 14 streaks alive at once.
  trail.rate = 40;
  trail.lifetime = 0.35f;
  trail.speed = 0.4f;
  trail.gravity = {0, 0};
  trail.startColor = {1, 1, 1, 0.8f};
  trail.endColor = ready::colour(blue).withAlpha(0.5f);
  trail.startSize = 0.22f;
  trail.endSize = 0.05f;
  yoyo.add<ParticleEffect>(trail);
  return yoyo;
}

GameObject& addRisingBlock(Engine& engine, GameObject* container, const char* name, const RisingBlock& block,
                           Shape look, Color colour) {
  GameObject& stone = engine.create(name, container);
  stone.setTag(block.tag);
  stone.setLayer(block.layer);
  // Starts with no size at all; Montagne grows it from here once the block is active.
  stone.setLocalScale({0, 0, 0});
  stone.add<BoxCollider2D>(Vec2{1, 1}, block.centre);
  auto& sprite = stone.add<SpriteRenderer>(std::move(look), Vec2{1, 1}, colour);
  // The sprite and the box share one offset, so the drawn block and the solid one stay together at
  // each size. With the default centre of {0, 0.2}, the unit box runs from -0.3 to 0.7 around the
  // origin.
  sprite.offset = block.centre;
  // The outline is the fill at half brightness and fully opaque: the rock's 0.5, 0.45, 0.4 becomes
  // 0.25, 0.225, 0.2.
  sprite.outline = {true, {colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, 1}, 0.03f};
  auto& growth = stone.add<Montagne>();
  growth.HasSound = false;
  growth.Maxtaille = block.Maxtaille;
  growth.rationTaille = block.rationTaille;
  growth.rationGrossi = block.rationGrossi;
  stone.add<DestroyerManager>().timeToDesactive = block.life;
  stone.setActive(false);
  return stone;
}

// Changes only the life of the default block, so the rock keeps the "sol" tag and the default
// growth.
GameObject& addRisingRock(Engine& engine, GameObject* container, const char* name, int life) {
  RisingBlock rock;
  rock.life = life;
  // Its foot a little below its origin, so a rock raised by a weapon held above the ground still meets it.
  return addRisingBlock(
      engine, container, name, rock,
      polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.38f, 0.05f}, {0.12f, 0.5f}, {-0.18f, 0.32f}, {-0.42f, 0}}),
      {0.5f, 0.45f, 0.4f, 1});
}

GameObject& addHeadgear(const WeaponBuild& build, int field, const HitTuning& hits) {
  constexpr float kMass = 0.05f;
  constexpr float kStiff = 3;  // degrees either way
  GameObject& gear = build.addObject(field);
  // If the head is not found, holdIn still gives the gear its body but neither places nor hinges
  // it.
  GameObject* head = build.root.findInChildren(build.names().head);
  // The empty grip puts the gear's origin on the head's. Its small mass and lack of gravity keep
  // it from weighing the head down.
  holdIn(gear, head, {}, {kMass, 0.5f, 0}, kStiff);
  // Covers 0.1 to 0.5 above the head's origin.
  gear.add<CircleCollider2D>(0.2f, Vec2{0, 0.3f});
  return finishWeapon(build, gear, hits);
}

Shape polygonShape(std::vector<Vec2> points) {
  Shape shape = Shape::of(ShapeKind::Polygon);
  shape.polygon = std::move(points);
  return shape;
}

// Traces the outer edge from left to right, then the inner edge back, giving one closed outline of
// 16 points.
Shape crescentShape() {
  constexpr int kSteps = 8;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) {
    float x = -0.5f + static_cast<float>(i) / kSteps;
    // The outer edge is a parabola: y is 0.5 in the middle (x = 0) and -0.5 at the tips (x = -0.5
    // and 0.5).
    points.push_back({x, 0.5f - 4 * x * x});
  }
  // Runs from 7 down to 1, leaving out both ends: at the tips the inner curve also gives -0.5, so
  // including them would repeat points. In the middle it gives 0, making the crescent 0.5 thick
  // there.
  for (int i = kSteps - 1; i > 0; --i) {
    float x = -0.5f + static_cast<float>(i) / kSteps;
    points.push_back({x, -2 * x * x});
  }
  return polygonShape(std::move(points));
}

// The ball is returned active and without a hit resolver, so the builder still has to end with
// finishWeapon.
GameObject& addTetheredBall(const WeaponBuild& b, const TetheredBall& tethered) {
  GameObject& ball = b.addObject(0);
  // Replaces the layer addObject has just set, so it must come after it.
  ball.setLayer(b.blue() ? layer::kBlueAltWeapon : layer::kRedAltWeapon);
  GameObject* hand = b.links.hand.get();
  // Without a hand the ball hangs from the same standing height that holdInHand uses.
  Vec2 handAt = hand ? hand->position().xy() - b.root.position().xy() : Vec2{0, 1.624f};
  ball.setLocalPosition({handAt + Vec2{0, -tethered.drop}, -0.03f});
  Rigidbody2D::Settings body;
  body.mass = tethered.mass;
  body.linearDrag = body.angularDrag = 0.5f;
  body.continuous = true;
  ball.add<Rigidbody2D>(body);
  ball.add<CircleCollider2D>(tethered.radius);
  if (hand && hand->body()) {
    // Both anchors are the objects' origins, so the length runs from the hand's centre to the
    // ball's. A drop longer than the length would start the rope overstretched.
    auto& rope = ball.add<DistanceJoint2D>(hand->body(), Vec2{}, Vec2{}, tethered.length);
    // The rope only stops the ball from going too far; nearer the hand it hangs slack instead of
    // acting as a rigid rod.
    rope.setMaxDistanceOnly(true);
  }
  return ball;
}

}  // namespace qv

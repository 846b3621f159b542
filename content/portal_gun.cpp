// The portal gun as a fighter carries it: a stubby gun hinged at its grip to the weapon hand, its
// muzzle glowing in the side's colours, and its two portals waiting in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/portal_controller.h"
#include "weapons/portal_gun.h"

namespace qv {

namespace {

// The numbers of the portal gun, for a step of 0.02 s and fighters of about 17 mass units.
struct PortalGunTuning {
  float mass = 0.5f;
  float drag = 0.5f;
  // The handling force pulls the gun round its grip like a pendulum; this much spin drag lets it settle
  // on the aim within about half a second instead of swinging past it.
  float spinDrag = 15;
  float maniment = 30;  // a plain force; about the sword arm's pull on this light gun
  float speed = 10;
  // The portal's impulse: 13 units a second at first, stopped by its drag in about 3 units. Thrown 5
  // units on (6) and open for 600 steps, the portals won the gun 72% of the fights without life bars.
  float launch = 4;
  float portalMass = 0.3f;
  float portalDrag = 4;
  int portalLife = 400;
  HitTuning hits = weaponHits(16, "gun");
};

constexpr Vec2 kGunSize{0.9f, 0.35f};
constexpr Vec2 kGrip{0.38f, 0};  // the hinge sits at the back; the muzzle is the gun's -x end
constexpr Vec2 kPortalSize{0.6f, 1.6f};
constexpr Color kGunWhite{0.92f, 0.93f, 0.95f, 1};
constexpr Color kGunGrey{0.35f, 0.37f, 0.4f, 1};
constexpr Color kClosedGrey{0.55f, 0.55f, 0.58f, 1};

struct PortalColours {
  Color first, second;
};
constexpr PortalColours kBluePair{{0, 1, 1, 1}, {0.15f, 0.35f, 1, 1}};
constexpr PortalColours kRedPair{{1, 0.55f, 0.1f, 1}, {1, 0.9f, 0.1f, 1}};

SpriteRenderer& piece(Engine& engine, GameObject& parent, const char* name, Vec2 at, ShapeKind kind, Vec2 size,
                      Color color, int order) {
  GameObject& o = engine.create(name, &parent);
  o.setLocalPosition({at, -0.01f});
  auto& sprite = o.add<SpriteRenderer>(Shape::of(kind), size, color);
  sprite.setOrderInLayer(order);
  return sprite;
}

// A glowing oval with a dark swirling heart, greyed over while its partner is not out.
GameObject& portal(Engine& engine, GameObject& holder, const char* name, Color color, const PortalGunTuning& tuning) {
  GameObject& p = engine.create(name, &holder);
  p.setLayer(layer::kDefault);
  Rigidbody2D::Settings body;
  body.mass = tuning.portalMass;
  body.gravityScale = 0;
  body.linearDrag = tuning.portalDrag;
  body.angularDrag = tuning.portalDrag;
  p.add<Rigidbody2D>(body);
  p.add<BoxCollider2D>(kPortalSize).setTrigger(true);
  auto& rim = p.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), kPortalSize, color);
  rim.setSortingLayer("Foreground");
  rim.outline = {true, {1, 1, 1, 0.9f}, 0.05f};
  Color deep{color.r * 0.25f, color.g * 0.25f, color.b * 0.3f, 1};
  piece(engine, p, "Heart", {}, ShapeKind::Circle, kPortalSize * 0.72f, deep, 1).setSortingLayer("Foreground");
  piece(engine, p, "Swirl", {0, 0.1f}, ShapeKind::Ring, kPortalSize * 0.5f, {color.r, color.g, color.b, 0.7f}, 2)
      .setSortingLayer("Foreground");
  // Closed: a grey lid over the heart while the partner is not out.
  GameObject& closed = engine.create("PortalFermer", &p);
  closed.setLocalPosition({0, 0, -0.02f});
  auto& lid = closed.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), kPortalSize * 0.74f, kClosedGrey);
  lid.outline = {true, {0.3f, 0.3f, 0.32f, 1}, 0.04f};
  lid.setSortingLayer("Foreground");
  lid.setOrderInLayer(3);
  auto& controller = p.add<PortalController>();
  controller.timeToDesactive = tuning.portalLife;
  controller.PortalFermer = &closed;
  controller.PowerAbility1 = "warp";
  p.setActive(false);
  return p;
}

}  // namespace

std::vector<GameObject*> buildPortalGun(const WeaponBuild& b) {
  const PortalGunTuning tuning;
  const PortalColours& colours = b.blue() ? kBluePair : kRedPair;
  GameObject* hand = b.links.hand.get();

  GameObject& gun = b.addObject(0);
  Vec2 handAt = hand ? hand->localPosition().xy() : Vec2{0, 1.624f};
  gun.setLocalPosition({handAt - kGrip, -0.03f});
  Rigidbody2D::Settings body;
  body.mass = tuning.mass;
  body.linearDrag = tuning.drag;
  body.angularDrag = tuning.spinDrag;
  gun.add<Rigidbody2D>(body);
  gun.add<BoxCollider2D>(kGunSize);
  if (hand) gun.add<HingeJoint2D>(hand->body(), kGrip);

  drawOn(gun, Shape::of(ShapeKind::RoundedRectangle), kGunSize, kGunWhite, 1, {0.15f, 0.15f, 0.18f, 1}, 0.04f);
  piece(b.engine, gun, "Handle", {0.28f, -0.27f}, ShapeKind::RoundedRectangle, {0.16f, 0.34f}, kGunGrey, 0);
  piece(b.engine, gun, "Stripe", {0.05f, 0}, ShapeKind::Rectangle, {0.5f, 0.08f}, colours.first, 2);
  piece(b.engine, gun, "Muzzle", {-0.47f, 0}, ShapeKind::Circle, {0.22f, 0.42f}, colours.second, 2);
  piece(b.engine, gun, "Lens", {-0.49f, 0}, ShapeKind::Circle, {0.1f, 0.22f}, {1, 1, 1, 0.95f}, 3);

  // The b.side's pair of portals, destroyed with their holder when the gun is not in play.
  GameObject* pools = b.links.pools.get();
  GameObject& holder = b.engine.create(b.looseName(), pools);
  GameObject& first = portal(b.engine, holder, "SuperBullet1", colours.first, tuning);
  GameObject& second = portal(b.engine, holder, "SuperBullet2", colours.second, tuning);
  first.get<PortalController>()->AutrePortal = &second;
  second.get<PortalController>()->AutrePortal = &first;

  auto& behaviour = addWeaponBehaviour<PortalGun>(b, gun);
  behaviour.SuperBullet1 = &first;
  behaviour.SuperBullet2 = &second;
  behaviour.Speed = tuning.launch;
  behaviour.BulletSpeed = {0, 0};
  behaviour.speed = tuning.speed;
  behaviour.maniment = tuning.maniment;
  behaviour.PowerAbility1 = "beam";
  behaviour.PowerAbility2 = "zap";

  finishWeapon(b, gun, tuning.hits);
  return {&gun};
}

}  // namespace qv

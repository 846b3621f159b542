// The grappling hook as a fighter carries it: the hook in the weapon hand ("Grappin11"), and the hook
// that flies on its rope ("Grappin1"), a free body beside the fighter's parts, hidden and frozen until
// the flick fires it. The flying hook is on the side's other weapon layer, so it strikes the ground,
// the walls, the anchor rings and the other fighter.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "weapons/grappin.h"
#include "weapons/tether_line.h"

namespace qv {

namespace {

// The hook's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct HookTuning {
  float maniment = 4500;
  float speed = -3;  // the haul toward an anchor
  float shoot = 8;
  float heldMass = 0.6f;
  float flyingMass = 0.3f;  // a shot of 12 x 1.2 leaves at about 48 units a second
  HitTuning flying = weaponHits(3, "hook");
  HitTuning held = weaponHits(3, "held hook");
};

constexpr Vec2 kHeld{0.3f, 0.5f};
constexpr float kFlyingRadius = 0.2f;
constexpr Color kSteel{0.78f, 0.8f, 0.86f, 1};
constexpr Color kRope{0.55f, 0.36f, 0.18f, 1};

// A hook pointing +y, `scale` times the held one: the shank, the two flukes and a band in the side's colour.
void drawHook(Engine& engine, GameObject& hook, Color side, float scale) {
  drawOn(hook, Shape::of(ShapeKind::Capsule), Vec2{0.1f, 0.6f} * scale, kSteel, 2, kOutlineDark);
  auto& flukes = drawPiece(engine, hook, "Flukes", Vec2{0, 0.2f} * scale, crescentShape(), Vec2{0.5f, 0.3f} * scale, kSteel, 3);
  flukes.outline = {true, kOutlineDark, 0.03f};
  drawPiece(engine, hook, "Band", Vec2{0, -0.15f} * scale, Shape::of(ShapeKind::Rectangle), Vec2{0.16f, 0.1f} * scale, side, 3);
}

GameObject& rope(Engine& engine, GameObject& hook, GameObject* hand) {
  GameObject& o = engine.create("Rope", &hook);
  auto& line = o.add<LineRenderer>();
  line.setPointCount(2);
  line.startWidth = line.endWidth = 0.05f;
  line.startColor = line.endColor = kRope;
  line.setOrderInLayer(1);
  auto& follow = o.add<TetherLine>();
  follow.join(&hook, hand);
  follow.z = -2;
  return o;
}

}  // namespace

std::vector<GameObject*> buildGrappin(const WeaponBuild& b) {
  HookTuning tuning;
  Color colour = sideColour(b.side);

  // The hook in the hand.
  GameObject& held = b.addObject(1);
  holdIn(held, b.links.hand.get(), {0, -kHeld.y / 2}, {tuning.heldMass, 0.5f, 1});
  held.add<BoxCollider2D>(kHeld);
  drawHook(b.engine, held, colour, 1);

  // The hook in flight, where the held one is.
  GameObject& flying = b.addObject(0);
  flying.setLayer(b.blue() ? layer::kBlueAltWeapon : layer::kRedAltWeapon);
  flying.setLocalPosition(held.localPosition());
  Rigidbody2D::Settings body;
  body.mass = tuning.flyingMass;
  body.continuous = true;
  flying.add<Rigidbody2D>(body);
  flying.add<CircleCollider2D>(kFlyingRadius);
  drawHook(b.engine, flying, colour, 1);

  auto& hook = addWeaponBehaviour<grappin>(b, flying);
  hook.bras = b.links.hand;
  hook.speed = tuning.speed;
  hook.shoot = tuning.shoot;
  hook.maniment = tuning.maniment;
  hook.GrabStatic = &held;
  hook.GrabShoot = &flying;
  hook.filDuGrappin = &rope(b.engine, flying, b.links.hand.get());
  hook.symboleUlt = &readyIndicator(b.engine, held, {0, -0.05f});

  finishWeapon(b, held, tuning.held);
  finishWeapon(b, flying, tuning.flying);
  return {&flying, &held};
}

}  // namespace qv

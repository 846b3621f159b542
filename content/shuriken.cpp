// The shuriken as a fighter carries it, with the star it throws in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/shuriken.h"

namespace qv {

namespace {

// Tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct ShurikenTuning {
  float maniment = 3000;
  float mass = 0.3f;
  float starMass = 0.8f;  // thrown with an impulse of 21 along the aim: about 26 units a second
  int starLife = 150;
  HitTuning held = weaponHits(28, "star");
  HitTuning star = weaponHits(28, "thrown star");
};

constexpr float kRadius = 0.3f;
constexpr Color kSteel{0.78f, 0.82f, 0.88f, 1};
constexpr Color kDark{0.12f, 0.12f, 0.15f, 1};

// A four-point steel star with a dark hub.
void drawStar(Engine& engine, GameObject& o, float radius) {
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 4;
  star.innerRatio = 0.35f;
  float d = 2 * radius;
  auto& blade = o.add<SpriteRenderer>(star, Vec2{d, d}, kSteel);
  blade.setOrderInLayer(3);
  blade.outline = {true, kDark, 0.03f};
  drawPiece(engine, o, "Hub", {}, Shape::of(ShapeKind::Circle), {0.3f * d, 0.3f * d}, kDark, 4);
}

}  // namespace

std::vector<GameObject*> buildShuriken(const WeaponBuild& b) {
  ShurikenTuning tuning;
  GameObject& held = b.addObject();
  held.setLocalRotation(180);
  holdIn(held, b.links.hand.get(), {0, -0.3f}, {tuning.mass, 0.5f, 1});
  held.add<CircleCollider2D>(kRadius);
  drawStar(b.engine, held, kRadius);

  auto& behaviour = addWeaponBehaviour<Shuriken>(b, held);
  behaviour.maniment = tuning.maniment;
  behaviour.PlayerParent = &b.root;
  // The next power hit: a star for a throw, a flame for the fire dash.
  Shape small = Shape::of(ShapeKind::Star);
  small.points = 4;
  small.innerRatio = 0.35f;
  behaviour.symboleUlt = &readyIndicator(b.engine, held, "symboleUlt", {0, 0.5f}, small, {0.26f, 0.26f});
  behaviour.symboleUlt->setColor(sideReadyColor(b.side));
  Shape flame = polygonShape({{0, 0.5f}, {0.35f, -0.1f}, {0.2f, -0.5f}, {-0.2f, -0.5f}, {-0.35f, -0.1f}});
  GameObject& indicator = weaponPiece(b.engine, held, "FireCooldownIndic", {0, 0.5f}, flame, {0.26f, 0.34f},
                                      {1, 0.5f, 0.1f, 1}, 5);
  indicator.setTag("arme");
  setDrawn(indicator, false);
  behaviour.FireCooldownIndic = &indicator;
  GameObject& fire = weaponPiece(b.engine, held, "fire", {}, flame, {1.1f, 1.4f}, {1, 0.45f, 0.1f, 0.8f}, 2);
  fire.setTag("arme");
  weaponPiece(b.engine, fire, "Core", {0, -0.1f}, flame, {0.55f, 0.7f}, {1, 0.9f, 0.3f, 0.9f}, 3).setTag("arme");
  fire.setActive(false);
  behaviour.fire = &fire;

  GameObject& star = addThrownObject(b.engine, b.links, b.blue() ? "Thrown Star 1" : "Thrown Star 2", b.side, tuning.starMass);
  star.body()->setGravityScale(0.5f);
  star.add<CircleCollider2D>(kRadius);
  drawStar(b.engine, star, kRadius);
  configureHits(star.add<WeaponCollisionManager>(), b.side, tuning.star, b.links);
  star.add<DestroyerManager>().timeToDesactive = tuning.starLife;
  behaviour.Montagne = &star;

  finishWeapon(b, held, tuning.held);
  return {&held};
}

}  // namespace qv

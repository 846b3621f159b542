// The ink brush as a fighter carries it: the brush in the weapon hand, its bristles dipped in the
// ready colour, an ink pot in the other hand, and under "EncreBleu" / "EncreRouge" the blob it throws
// with the four pieces of solid ink the blob can leave behind.

#include <string>

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "weapons/encre.h"
#include "weapons/pinceau.h"
#include "weapons/solid_ink.h"
#include "weapons/tether_line.h"

namespace qv {

namespace {

// Tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct PinceauTuning {
  float speed = 3000;
  float blobMass = 4;
  float blobRadius = 0.25f;
  int blobLife = 200;
  int solidLife = 300;
  float solidMass = 1;
  HitTuning brush = weaponHits(30, "brush");
  HitTuning pot = weaponHits(30, "pot");
  HitTuning crate = weaponHits(30, "crate");
};

constexpr int kSolids = 4;
constexpr Vec2 kHandle{0.12f, 1.6f};
constexpr Vec2 kGrip{0, -0.5f};
constexpr float kBristlesAt = kHandle.y / 2 + 0.2f;
constexpr Color kWood{0.6f, 0.4f, 0.22f, 1};
constexpr Color kFerrule{0.75f, 0.75f, 0.8f, 1};
constexpr Color kInk{0.06f, 0.06f, 0.1f, 1};
constexpr Color kGlass{0.8f, 0.9f, 0.95f, 0.9f};

// The bristles: a tuft that narrows to a point past the handle's end.
Shape tuft() { return polygonShape({{-0.35f, -0.5f}, {0.35f, -0.5f}, {0.5f, -0.1f}, {0, 0.5f}, {-0.5f, -0.1f}}); }

void drawBrush(Engine& engine, GameObject& brush) {
  drawOn(brush, Shape::of(ShapeKind::Capsule), kHandle, kWood, 1, kOutlineDark);
  drawPiece(engine, brush, "Ferrule", {0, kHandle.y / 2 - 0.05f}, Shape::of(ShapeKind::Rectangle), {0.2f, 0.22f},
            kFerrule, 2)
      .outline = {true, kOutlineDark, 0.02f};
}

GameObject& inkPot(const WeaponBuild& b, const PinceauTuning& tuning) {
  GameObject& pot = b.addObject(0);
  holdIn(pot, b.root.findInChildren(b.names().otherHand), {0, 0.25f}, {0.3f, 0.5f, 1});
  pot.add<CircleCollider2D>(0.25f);
  drawOn(pot, Shape::of(ShapeKind::RoundedRectangle), {0.5f, 0.45f}, kGlass, 1, kOutlineDark);
  drawPiece(b.engine, pot, "Ink", {0, -0.07f}, Shape::of(ShapeKind::RoundedRectangle), {0.42f, 0.28f}, kInk, 2);
  drawPiece(b.engine, pot, "Neck", {0, 0.27f}, Shape::of(ShapeKind::Rectangle), {0.26f, 0.1f}, kOutlineDark, 2);
  finishWeapon(b, pot, tuning.pot);
  return pot;
}

// One piece of solid ink: a unit box the blob scales along its line, on the default layer so both
// fighters stand on a bar; its crate and steel looks are children the blob switches.
GameObject& solidPiece(const WeaponBuild& b, GameObject& holder, int i, const PinceauTuning& tuning) {
  GameObject& solid = b.engine.create("Solid " + std::to_string(i + 1), &holder);
  solid.setLayer(layer::kDefault);
  Rigidbody2D::Settings body;
  body.mass = tuning.solidMass;
  solid.add<Rigidbody2D>(body);
  solid.add<BoxCollider2D>(Vec2{1, 1});
  drawOn(solid, Shape::of(ShapeKind::Rectangle), {1, 1}, ready::kBlack, 2, kOutlineDark, 0.02f);
  auto& shaping = solid.add<solidInk>();
  // The crate's planks and the steel's shine, drawn over the fill the blob colours.
  GameObject& crate = weaponPiece(b.engine, solid, "Caisse", {}, Shape::of(ShapeKind::Cross), {0.8f, 0.8f},
                                  {0, 0, 0, 0.35f}, 3);
  GameObject& steel = weaponPiece(b.engine, solid, "Acier", {0, 0.25f}, Shape::of(ShapeKind::Rectangle),
                                  {0.96f, 0.12f}, {1, 1, 1, 0.35f}, 3);
  shaping.Box = &crate;
  shaping.barAcier = &steel;
  solid.add<DestroyerManager>().timeToDesactive = tuning.solidLife;
  auto& hits = solid.add<WeaponCollisionManager>();
  configureHits(hits, b.side, tuning.crate, b.links);
  // It lies in everyone's way: it hurts only the other side.
  hits.AttackOnlyEnnemy = true;
  solid.setActive(false);
  return solid;
}

GameObject& inkBlob(const WeaponBuild& b, GameObject& holder, GameObject& brush, GameObject& tip,
                    const PinceauTuning& tuning) {
  GameObject& blob = addProjectile(b.engine, &holder, "Encre", b.side, tuning.blobMass, 1);
  blob.add<CircleCollider2D>(tuning.blobRadius);
  float d = 2 * tuning.blobRadius;
  drawOn(blob, Shape::of(ShapeKind::Circle), {d, d}, kInk, 3, sideReadyColor(b.side), 0.05f);
  auto& line = blob.add<LineRenderer>();
  line.setPointCount(2);
  line.startWidth = line.endWidth = 0.12f;
  line.startColor = line.endColor = kInk;
  line.setOrderInLayer(2);
  blob.add<DestroyerManager>().timeToDesactive = tuning.blobLife;
  auto& ink = blob.add<Encre>();
  ink.TraitEncre = &line;
  ink.follow = &blob.add<TetherLine>();
  ink.encreOrigin = &tip;
  ink.Pinceau = &brush;
  ink.Isblue = b.blue();
  ink.Dir = b.links.hand ? b.links.hand->get<PlayerDirection>() : nullptr;
  for (int i = 0; i < kSolids; ++i) ink.Solid.push_back(&solidPiece(b, holder, i, tuning));
  return blob;
}

}  // namespace

std::vector<GameObject*> buildPinceau(const WeaponBuild& b) {
  PinceauTuning tuning;
  GameObject& pot = inkPot(b, tuning);

  GameObject& brush = addHeldWeapon(b.engine, b.root, b.name(1), b.side, b.links, {.size = kHandle, .grip = kGrip});
  auto& behaviour = addWeaponBehaviour<Pinceau>(b, brush);
  drawBrush(b.engine, brush);
  behaviour.speed = tuning.speed;
  behaviour.rb = brush.body();
  behaviour.ImageIsReady = &readyIndicator(b.engine, brush, "Bristles", {0, kBristlesAt}, tuft(), {0.3f, 0.5f});
  GameObject& tip = b.engine.create("Tip", &brush);
  tip.setLocalPosition({0, kBristlesAt + 0.25f, 0});
  // The link's rope: off and unconnected until a blob ties it to what it struck.
  auto& rope = brush.add<DistanceJoint2D>(nullptr, Vec2{0, kBristlesAt});
  rope.setMaxDistanceOnly(true);
  rope.setEnabled(false);

  GameObject& holder = b.engine.create(b.looseName(), b.links.pools.get());
  behaviour.Encre = &inkBlob(b, holder, brush, tip, tuning);
  finishWeapon(b, brush, tuning.brush);
  return {&pot, &brush};
}

}  // namespace qv

// The spear as a fighter carries it: the spear in the weapon hand, a small buckler in the other hand,
// and the spear it throws, waiting in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/arrow.h"
#include "weapons/spear.h"

namespace qv {

namespace {

// The spear's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct SpearTuning {
  float maniment = 3000;
  float ReculLance = 1500;
  float thrownMass = 0.6f;
  // Each part has its own entry under weapon 24, so one can be tuned without the others. The
  // lookups run again whenever a SpearTuning is constructed, which is once per buildSpear call.
  HitTuning spear = weaponHits(24, "spear");
  HitTuning buckler = weaponHits(24, "buckler");
  HitTuning thrown = weaponHits(24, "thrown");
};

constexpr Vec2 kShaft{0.12f, 2.6f};
// In the spear's own space: the shaft runs from y = -1.3 to 1.3, so the hand sits 0.75 above the
// butt with 1.85 of shaft ahead of it.
constexpr Vec2 kGrip{0, -0.55f};
constexpr Color kWood{0.55f, 0.36f, 0.18f, 1};
constexpr Color kSteel{0.86f, 0.89f, 0.93f, 1};
constexpr float kBucklerRadius = 0.38f;

// The spear's look, pointing +y: the shaft, the steel head at the top and a band in the side's colour.
void drawSpear(Engine& engine, GameObject& spear, Color side) {
  drawOn(spear, Shape::of(ShapeKind::Capsule), kShaft, kWood, 1, kOutlineDark);
  // Centred at y = 1.35 and 0.6 tall, the head covers 1.05 to 1.65: it overlaps the shaft's end
  // and reaches 0.35 past it.
  auto& head = drawPiece(engine, spear, "Tip", {0, kShaft.y / 2 + 0.05f},
                         polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}), {0.34f, 0.6f}, kSteel, 2);
  head.outline = {true, kOutlineDark, 0.03f};
  // Centred at y = 1.0, just under the head, and 0.04 wider than the shaft so the colour shows on
  // both edges.
  drawPiece(engine, spear, "Band", {0, kShaft.y / 2 - 0.3f}, Shape::of(ShapeKind::Rectangle), {0.16f, 0.12f}, side, 2);
}

GameObject& thrownSpear(Engine& engine, const WeaponLinks& links, FighterSide side, const SpearTuning& tuning,
                        Color colour) {
  GameObject& spear = addThrownObject(engine, links, side == FighterSide::Blue ? "Thrown Spear 1" : "Thrown Spear 2",
                                      side, tuning.thrownMass);
  // The box has the shaft's size alone; the head drawn by drawSpear adds no collider of its own.
  spear.add<BoxCollider2D>(kShaft);
  drawSpear(engine, spear, colour);
  spear.add<arrow>().angleRot = 90;  // the tip is +y
  configureHits(spear.add<WeaponCollisionManager>(), side, tuning.thrown, links);
  return spear;
}

// The buckler doesn't pass through finishWeapon as the spear does, so its hit setup and its
// inactive start are both done here.
GameObject& buckler(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links,
                    const SpearTuning& tuning, Color colour) {
  bool blue = side == FighterSide::Blue;
  GameObject& shield = addWeaponObject(engine, root, blue ? "Spear11" : "Spear22", side);
  GameObject* hand = root.findInChildren(fighterNames(side).otherHand);
  // An empty grip puts the hand at the buckler's centre.
  holdIn(shield, hand, {}, {0.3f, 0.5f, 1});
  shield.add<CircleCollider2D>(kBucklerRadius);
  // The sprite takes a full size where the collider takes a radius, hence the doubling: 0.76
  // across for a radius of 0.38.
  auto& disc =
      shield.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{2 * kBucklerRadius, 2 * kBucklerRadius}, colour);
  disc.setOrderInLayer(1);
  disc.outline = {true, kOutlineDark, 0.04f};
  drawPiece(engine, shield, "Boss", {}, Shape::of(ShapeKind::Circle), {0.22f, 0.22f}, kSteel, 2);
  configureHits(shield.add<WeaponCollisionManager>(), side, tuning.buckler, links);
  shield.setActive(false);
  return shield;
}

}  // namespace

std::vector<GameObject*> buildSpear(const WeaponBuild& b) {
  SpearTuning tuning;
  const FighterNames& names = b.names();
  Color colour = sideColour(b.side);

  auto [spear, behaviour] = addHeldCooldownWeapon<Spear>(b, {.size = kShaft, .grip = kGrip}, tuning.maniment, 1);
  drawSpear(b.engine, spear, colour);
  behaviour.ReculLance = tuning.ReculLance;
  behaviour.PowerAbility = "whoosh";
  // At y = -1.05 the dot sits near the butt, at the far end from the head and band.
  behaviour.symboleUlt = &readyIndicator(b.engine, spear, "symboleUlt", {0, -kShaft.y / 2 + 0.25f},
                                         Shape::of(ShapeKind::Circle), {0.26f, 0.26f});
  GameObject* forearm = b.root.findInChildren(names.forearm);
  GameObject* otherForearm = b.root.findInChildren(names.otherForearm);
  // A forearm that isn't found leaves a null body here instead of being dereferenced.
  behaviour.Bras = forearm ? forearm->body() : nullptr;
  behaviour.AutreBras = otherForearm ? otherForearm->body() : nullptr;
  behaviour.Montagne = &thrownSpear(b.engine, b.links, b.side, tuning, colour);
  finishWeapon(b, spear, tuning.spear);

  // The buckler goes first, matching the order of names in the header. It is built in this
  // expression, after the spear is finished.
  return {&buckler(b.engine, b.root, b.side, b.links, tuning, colour), &spear};
}

}  // namespace qv

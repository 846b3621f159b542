// The wand as a fighter carries it: the wand in the weapon hand with its trail and tip, a wizard's
// hat on the head, and its pools (three bolts, two crates, two teleport orbs) in the side's pool.

#include <cmath>
#include <string>

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "weapons/ball.h"
#include "weapons/baguette.h"
#include "weapons/telepoter_manager.h"
#include "weapons/teleport.h"

namespace qv {

namespace {

// The wand's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units. The launch
// impulse `speed` throws a bolt of 0.1 at about 28 units a second and an orb of 0.2 at about 9, so the
// fighter it carries lands some 6 units on, seldom past the arena's edge.
struct WandTuning {
  float maniment = 3000;
  float mass = 0.4f;
  float speed = 2;
  float boltMass = 0.1f, crateMass = 1, orbMass = 0.2f;
  // Counted in steps: at 0.02 s each, a bolt gets 3 s and a crate 6 s.
  int boltLife = 150, crateLife = 300;
  // The three hit tunings share the number 5 and differ by part name, so the wand, its bolts and
  // the hat can be balanced apart.
  HitTuning wand = weaponHits(5, "wand");
  HitTuning bolt = weaponHits(5, "bolt");
  HitTuning hat = weaponHits(5, "hat");
};

constexpr int kBolts = 3, kCrates = 2, kOrbs = 2;
constexpr float kLength = 1.4f, kWidth = 0.08f;
constexpr float kRoot2 = 1.41421356f;
// Half of 1.4 is 0.7, and 0.7 / 1.414 gives about (-0.495, -0.495), measured from the wand's
// centre.
constexpr Vec2 kTip{-kLength / 2 / kRoot2, -kLength / 2 / kRoot2};  // along (-1, -1)
// Opposite the tip and about 0.495 from the centre, which leaves some 0.2 of wood behind the hand.
constexpr Vec2 kGrip{0.35f, 0.35f};
constexpr Color kWandWood{0.18f, 0.1f, 0.06f, 1};
constexpr Color kHatCloth{0.35f, 0.2f, 0.7f, 1};
constexpr Color kCrateWood{0.72f, 0.5f, 0.26f, 1};

// The thin box along the wand's diagonal.
std::vector<Vec2> wandOutline(float length, float width) {
  // Two perpendicular unit vectors, so length and width stay true on the diagonal.
  Vec2 along{-1 / kRoot2, -1 / kRoot2}, across{1 / kRoot2, -1 / kRoot2};
  Vec2 a = along * (length / 2), w = across * (width / 2);
  // The corners run round the box in order; swapping two neighbours would make the outline cross
  // itself.
  return {a + w, a - w, Vec2{} - a - w, Vec2{} - a + w};
}

void drawWand(Engine& engine, GameObject& wand) {
  // The outline is already at full size, hence the scale of 1. It is drawn 1.4 times as wide as
  // the collider (0.112 against 0.08), so the stick can be seen while its hit shape stays thin.
  auto& stick = wand.add<SpriteRenderer>(polygonShape(wandOutline(kLength, kWidth * 1.4f)), Vec2{1, 1}, kWandWood);
  stick.setOrderInLayer(2);
  stick.outline = {true, {0.05f, 0.03f, 0.02f, 1}, 0.025f};
  // Centred on the grip, the 0.5 handle reaches from about 0.245 to 0.745 along the wand, just
  // past the butt at 0.7.
  drawPiece(engine, wand, "Handle", kGrip, polygonShape(wandOutline(0.5f, kWidth * 2.2f)), {1, 1},
            {0.85f, 0.75f, 0.35f, 1}, 3);
}

GameObject& addTrail(Engine& engine, GameObject& wand) {
  GameObject& trail = engine.create("Baguet", &wand);
  trail.setLocalPosition({kTip, -0.01f});
  ParticleSettings sparkle;
  sparkle.continuous = true;
  sparkle.rate = 45;
  sparkle.lifetime = 0.45f;
  sparkle.speed = 0.6f;
  sparkle.gravity = {0, 0.5f};
  sparkle.startColor = {1, 1, 1, 1};
  // Same white with no alpha, so a sparkle fades out as it shrinks instead of vanishing at once.
  sparkle.endColor = {1, 1, 1, 0};
  sparkle.startSize = 0.22f;
  sparkle.endSize = 0.04f;
  trail.add<ParticleEffect>(sparkle);
  return trail;
}

GameObject& bolt(const WeaponBuild& b, GameObject* holder, int i, const WandTuning& tuning) {
  std::string name = "Bolt " + std::to_string(i + 1);
  GameObject& shot =
      addPooledShot(b.engine, holder, name.c_str(), b.side, b.links, tuning.boltMass, 0, tuning.bolt, tuning.boltLife);
  // Smaller than the glow, whose radius is 0.25: the soft rim can overlap something before the
  // bolt touches it.
  shot.add<CircleCollider2D>(0.15f);
  Color glow = sideReadyColor(b.side);
  shot.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{0.5f, 0.5f}, glow.withAlpha(0.45f)).setOrderInLayer(4);
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 4;
  drawPiece(b.engine, shot, "Core", {}, star, {0.36f, 0.36f}, {1, 1, 1, 1}, 5);
  shot.add<ball>().IsViolet = true;  // a bolt leaves no puff
  return shot;
}

GameObject& crate(const WeaponBuild& b, GameObject* holder, int i, const WandTuning& tuning) {
  std::string name = "Caisse " + std::to_string(i + 1);
  // Unlike a bolt, a crate is given no hit tuning here, and its life is set separately at the end.
  GameObject& box = addProjectile(b.engine, holder, name.c_str(), b.side, tuning.crateMass, 1);
  box.setTag("mur");
  box.add<BoxCollider2D>(Vec2{0.9f, 0.9f});
  box.add<TelepoterManager>();  // crates ride portals on their own
  auto& planks = box.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{0.9f, 0.9f}, kCrateWood);
  planks.setOrderInLayer(3);
  planks.outline = {true, {0.35f, 0.22f, 0.1f, 1}, 0.04f};
  Color batten{0.55f, 0.36f, 0.17f, 1};
  // The two battens cross in an X. At 1.1 long they are shorter than the box's diagonal of about
  // 1.27, so their ends stay inside the corners. weaponPiece is used because it returns the
  // object, which can then be turned.
  for (float turn : {45.0f, -45.0f})
    weaponPiece(b.engine, box, "Batten", {}, Shape::of(ShapeKind::Rectangle), {1.1f, 0.12f}, batten, 4)
        .setLocalRotation(turn);
  drawPiece(b.engine, box, "Rim", {}, Shape::of(ShapeKind::Ring), {0.8f, 0.8f}, batten, 4);
  box.add<DestroyerManager>().timeToDesactive = tuning.crateLife;
  return box;
}

GameObject& orb(const WeaponBuild& b, GameObject* holder, int i, const WandTuning& tuning) {
  std::string name = "Teleportation " + std::to_string(i + 1);
  GameObject& o = addProjectile(b.engine, holder, name.c_str(), b.side, tuning.orbMass, 0.3f);
  // As with the bolt, the collider is smaller than the glow: a radius of 0.25 against 0.35.
  o.add<CircleCollider2D>(0.25f);
  o.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{0.7f, 0.7f}, Color{1, 0.3f, 1, 0.35f}).setOrderInLayer(4);
  Shape swirl = Shape::of(ShapeKind::Ring);
  swirl.thickness = 0.08f;
  drawPiece(b.engine, o, "Swirl", {}, swirl, {0.5f, 0.5f}, {1, 0.6f, 1, 1}, 5);
  drawPiece(b.engine, o, "Core", {}, Shape::of(ShapeKind::Circle), {0.2f, 0.2f}, {1, 1, 1, 1}, 6);
  auto& carry = o.add<teleport>();
  // Looked up by name once, at build time, so the fighter's torso must already be under the root.
  carry.Corps = b.root.findInChildren(b.names().upperTorso);
  carry.PointToChange = &b.root;
  return o;
}

GameObject& hat(const WeaponBuild& b, const WandTuning& tuning) {
  GameObject& gear = addHeadgear(b, 0, tuning.hat);
  // The points lie in a unit box that the size stretches to 0.62 by 0.95; the last two bend the
  // tip to one side.
  auto& cone = gear.add<SpriteRenderer>(polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.12f, 0.2f}, {-0.05f, 0.5f},
                                                      {-0.02f, 0.15f}}),
                                        Vec2{0.62f, 0.95f}, kHatCloth);
  // Lifts the cone so that its base sits at 0.62 - 0.475 = 0.145, where the brim, spanning 0.12 to
  // 0.24, covers the seam.
  cone.offset = {0, 0.62f};
  cone.setOrderInLayer(3);
  cone.outline = {true, kOutlineDark, 0.03f};
  drawPiece(b.engine, gear, "Brim", {0, 0.18f}, Shape::of(ShapeKind::Capsule), {1.0f, 0.12f}, kHatCloth, 3);
  Shape star = Shape::of(ShapeKind::Star);
  drawPiece(b.engine, gear, "Star", {0.02f, 0.5f}, star, {0.2f, 0.2f}, {1, 0.9f, 0.3f, 1}, 4);
  return gear;
}

}  // namespace

std::vector<GameObject*> buildBaguette(const WeaponBuild& b) {
  // Lives only for this call, so nothing built here may keep a reference to it.
  WandTuning tuning;
  // Slot 1, since the hat takes slot 0; the returned list keeps that order.
  GameObject& wand = b.addObject(1);
  // The tip lies at 225 degrees in the wand's own frame, and 225 - 135 = 90 is straight up.
  wand.setLocalRotation(-135);  // the tip up
  holdIn(wand, b.links.hand.get(), kGrip, {tuning.mass});
  wand.add<PolygonCollider2D>(wandOutline(kLength, kWidth));
  drawWand(b.engine, wand);

  auto& behaviour = addWeaponBehaviour<Baguette>(b, wand);
  behaviour.maniment = tuning.maniment;
  behaviour.speed = tuning.speed;
  Shape star = Shape::of(ShapeKind::Star);
  behaviour.symboleUlt = &readyIndicator(b.engine, wand, "symboleUlt", kTip, star, {0.34f, 0.34f});
  behaviour.Baguet = &addTrail(b.engine, wand);

  // The shots hang under the side's pool and not under the wand, so they don't swing with the
  // hand.
  GameObject* holder = b.links.pools.get();
  // The lists fill in index order, so the first entry is "Bolt 1"; the crates and orbs follow the
  // same pattern.
  for (int i = 0; i < kBolts; ++i) behaviour.arrow.push_back(&bolt(b, holder, i, tuning));
  for (int i = 0; i < kCrates; ++i) behaviour.caisse.push_back(&crate(b, holder, i, tuning));
  for (int i = 0; i < kOrbs; ++i) behaviour.Teleportation.push_back(&orb(b, holder, i, tuning));
  finishWeapon(b, wand, tuning.wand);
  return {&hat(b, tuning), &wand};
}

}  // namespace qv

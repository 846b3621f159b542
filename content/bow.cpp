// The bow as a fighter carries it: the bow in the weapon hand, its string drawn by the other hand, and
// its arrows waiting under the loose-part holder in the side's pool.

#include <string>

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/arrow.h"
#include "weapons/bow.h"

namespace qv {

namespace {

// Tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct BowTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float Speed = 2.5f;  // an arrow leaves at 1.23 x this / its mass
  float dash = 120;    // the torso's impulse along the aim
  float arrowMass = 0.1f;
  int arrowLife = 150;  // steps before an arrow that stuck nowhere comes back
  HitTuning bow = weaponHits(7, "bow");
  HitTuning arrow = weaponHits(7, "arrow");
};

constexpr int kArrows = 5;
constexpr Vec2 kLimb{1.6f, 0.3f};  // the limb spans x; arrows leave along +y
constexpr Vec2 kGrip{0, -0.35f};
constexpr Vec2 kArrow{0.08f, 1.0f};
constexpr Color kWood{0.5f, 0.3f, 0.13f, 1};
constexpr Color kDark{0.15f, 0.1f, 0.06f, 1};
constexpr Color kSteel{0.8f, 0.83f, 0.88f, 1};

Color sideColour(bool blue) { return blue ? Color{0.1f, 0.45f, 0.95f, 1} : Color{0.95f, 0.25f, 0.2f, 1}; }

// An arrow along +y: the shaft, a steel head and fletching in the side's colour.
GameObject& addArrow(Engine& engine, GameObject& quiver, int i, FighterSide side, const WeaponLinks& links,
                     const BowTuning& tuning, GameObject& puff) {
  bool blue = side == FighterSide::Blue;
  std::string name = "Fleche " + std::to_string(i + 1);
  GameObject& shot =
      addPooledShot(engine, &quiver, name.c_str(), side, links, tuning.arrowMass, 1, tuning.arrow, tuning.arrowLife);
  shot.add<BoxCollider2D>(kArrow);
  shot.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{0.06f, kArrow.y}, kWood).setOrderInLayer(3);
  drawPiece(engine, shot, "Head", {0, kArrow.y / 2}, polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}),
            {0.2f, 0.25f}, kSteel, 4);
  drawPiece(engine, shot, "Fletching", {0, -kArrow.y / 2 + 0.1f}, polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}),
            {0.24f, 0.25f}, sideColour(blue), 4);
  auto& flight = shot.add<arrow>();
  flight.angleRot = 90;  // the head is +y
  flight.shootExplosion = &puff;
  return shot;
}

}  // namespace

std::vector<GameObject*> buildBow(const WeaponBuild& b) {
  BowTuning tuning;
  const FighterNames& names = fighterNames(b.side);
  // Turned so that it points out along the arm of the standing fighter.
  auto [bow, behaviour] = addHeldCooldownWeapon<Bow>(
      b, {.size = kLimb, .grip = kGrip, .mass = tuning.mass, .rotation = 180}, tuning.maniment);
  auto& limb = bow.add<SpriteRenderer>(crescentShape(), Vec2{kLimb.x, 0.45f}, kWood);
  limb.setOrderInLayer(2);
  limb.outline = {true, kDark, 0.03f};
  drawPiece(b.engine, bow, "Grip", {0, 0.1f}, Shape::of(ShapeKind::RoundedRectangle), {0.2f, 0.26f}, kDark, 3);

  behaviour.Speed = tuning.Speed;
  behaviour.dash = tuning.dash;
  behaviour.BrasCorrection = &bow;
  behaviour.gunsprite = &readyIndicator(b.engine, bow, "gunsprite", {0, 0.2f}, Shape::of(ShapeKind::Circle), {0.2f, 0.2f});
  behaviour.AvantBras = b.root.findInChildren(names.otherForearm);
  behaviour.Bras = b.root.findInChildren(names.otherHand);
  behaviour.AvantBras2 = b.root.findInChildren(names.otherUpperArm);
  behaviour.Corps = b.root.findInChildren(names.upperTorso);
  behaviour.PlayerParent = &b.root;
  Vec2 tip{kLimb.x / 2, -0.2f};
  behaviour.AttachFil1 = &weaponPiece(b.engine, bow, "AttachFil1", {-tip.x, tip.y}, Shape::of(ShapeKind::Circle),
                                      {0.06f, 0.06f}, kDark, 3);
  behaviour.AttachFil2 = &weaponPiece(b.engine, bow, "AttachFil2", tip, Shape::of(ShapeKind::Circle), {0.06f, 0.06f},
                                      kDark, 3);
  GameObject& string = b.engine.create("ArcFil", &bow);
  auto& line = string.add<LineRenderer>();
  line.setPointCount(3);
  line.startWidth = line.endWidth = 0.03f;
  line.startColor = line.endColor = {0.95f, 0.95f, 0.9f, 1};
  line.setOrderInLayer(1);
  behaviour.ArcFil = &line;
  GameObject& quiver = b.engine.create(b.looseName(), b.links.pools.get());
  GameObject& puff = addImpactPuff(b.engine, &quiver, "Impact", 0.4f);
  for (int i = 0; i < kArrows; ++i)
    behaviour.SuperBullet.push_back(&addArrow(b.engine, quiver, i, b.side, b.links, tuning, puff));

  finishWeapon(b, bow, tuning.bow);
  return {&bow};
}

}  // namespace qv

// The flying gloves as a fighter wears them: a boxing glove on each hand (white while ready, with a
// cuff in the side's colour), each with its jet flame, the first with the weapon's behaviour and its
// knock-back; the two fists they fire wait in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "weapons/flying_gloves.h"

namespace qv {

namespace {

// The gloves' numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct GloveTuning {
  float gloveMass = 0.4f;
  float speed = 25;
  float speedMain = 12;
  float jetMass = 1;  // so the fixed impulse of 25 fires the fists at 25 u/s, slow enough to be seen
  int jetLife = 60;
  HitTuning glove = weaponHits(9, "glove");
  HitTuning jet = weaponHits(9, "jet");
};

constexpr float kRadius = 0.24f;
constexpr Color kLace{0.2f, 0.2f, 0.22f, 1};

Shape flameShape() { return polygonShape({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.15f, -0.1f}, {0, -0.5f}, {-0.15f, -0.1f}}); }

// The glove's look: the white fist (recoloured by the weapon) and a cuff in the side's colour.
SpriteRenderer& drawGlove(Engine& engine, GameObject& glove, Color side) {
  auto& fist = drawOn(glove, Shape::of(ShapeKind::Circle), {0.62f, 0.56f}, {1, 1, 1, 1}, 3, kOutlineDark, 0.04f);
  drawPiece(engine, glove, "Thumb", {0.12f, 0.2f}, Shape::of(ShapeKind::Circle), {0.24f, 0.2f}, kLace, 4);
  auto& cuff = drawPiece(engine, glove, "Cuff", {-0.28f, -0.05f}, Shape::of(ShapeKind::RoundedRectangle),
                         {0.2f, 0.46f}, side, 4);
  cuff.outline = {true, kOutlineDark, 0.03f};
  return fist;
}

// A jet flame behind a flying glove: drawn below the glove along -y, turned by the weapon.
GameObject& jetFlame(Engine& engine, GameObject& glove, const char* name) {
  GameObject& flame = engine.create(name, &glove);
  flame.setTag("arme");
  weaponPiece(engine, flame, "Flame", {0, -0.55f}, flameShape(), {0.4f, 0.7f}, {1, 0.6f, 0.15f, 0.9f}, 1);
  weaponPiece(engine, flame, "Core", {0, -0.45f}, flameShape(), {0.2f, 0.4f}, {1, 0.95f, 0.6f, 1}, 2);
  flame.setActive(false);
  return flame;
}

// A glove on `hand`: a circle body hinged at its centre.
GameObject& glove(const WeaponBuild& b, int field, GameObject* hand, const GloveTuning& tuning) {
  GameObject& glove = b.addObject(field);
  holdIn(glove, hand, {}, {tuning.gloveMass});
  glove.add<CircleCollider2D>(kRadius);
  return glove;
}

// A fist fired by a glove: it flies along its own -y, a flame trailing behind it.
GameObject& punchJet(const WeaponBuild& b, const char* name, const GloveTuning& tuning, Color side) {
  GameObject& jet = addPooledShot(b.engine, b.links.pools.get(), name, b.side, b.links, tuning.jetMass, 0, tuning.jet,
                                  tuning.jetLife);
  jet.add<CircleCollider2D>(0.3f);
  drawOn(jet, Shape::of(ShapeKind::Circle), {0.7f, 0.64f}, {1, 1, 1, 1}, 5, kOutlineDark, 0.04f);
  drawPiece(b.engine, jet, "Cuff", {0, 0.3f}, Shape::of(ShapeKind::RoundedRectangle), {0.48f, 0.2f}, side, 6);
  weaponPiece(b.engine, jet, "Flame", {0, 0.85f}, flameShape(), {0.45f, 0.9f}, {1, 0.6f, 0.15f, 0.85f}, 4)
      .setLocalRotation(180);
  return jet;
}

}  // namespace

std::vector<GameObject*> buildGauntlet(const WeaponBuild& b) {
  GloveTuning tuning;
  const FighterNames& names = b.names();
  Color side = sideColour(b.side);
  GameObject* otherHand = b.root.findInChildren(names.otherHand);

  GameObject& first = glove(b, 0, b.links.hand.get(), tuning);
  GameObject& second = glove(b, 1, otherHand, tuning);
  auto& gloves = addWeaponBehaviour<Gauntlet>(b, first);
  gloves.speed = tuning.speed;
  gloves.speedMain = tuning.speedMain;
  gloves.BoomGrab = first.get<HingeJoint2D>();
  gloves.AutreMain = otherHand;
  gloves.AutreGloves = &second;
  gloves.imageGant = &drawGlove(b.engine, first, side);
  gloves.autreImageGant = &drawGlove(b.engine, second, side);
  gloves.Directionplayer = b.links.hand ? b.links.hand->get<PlayerDirection>() : nullptr;
  gloves.Propulse1 = &jetFlame(b.engine, first, "Propulse1");
  gloves.Propulse2 = &jetFlame(b.engine, second, "Propulse2");
  gloves.PunchJet1 = &punchJet(b, "PunchJet1", tuning, side);
  gloves.PunchJet2 = &punchJet(b, "PunchJet2", tuning, side);
  KnockBackParts push = addKnockBack(b.engine, first, b.side);
  gloves.KnockBack = push.effector;
  gloves.KnockBackTaille = push.area;
  gloves.PowerAbility = "rocket_punch";

  finishWeapon(b, first, tuning.glove);
  finishWeapon(b, second, tuning.glove);
  return {&first, &second};
}

}  // namespace qv

// The whip as a fighter carries it: the lash's tip ("Fouet1" / "Fouet2") tied to the weapon hand by
// the lash's length, with its trail, its ready dot, its
// knock-back, the target it is pulled toward and the four-point lash drawn from the tip to the hand.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "weapons/fouet.h"
#include "weapons/tether_line.h"

namespace qv {

namespace {

// The whip's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct WhipTuning {
  float speed = 3000;
  float tipMass = 0.2f;
  float lash = 3.2f;  // the lash's length: the tip never goes farther from the hand
  HitTuning tip = weaponHits(32, "tip");
};

constexpr float kTipRadius = 0.15f;
constexpr Color kLeather{0.45f, 0.27f, 0.12f, 1};

}  // namespace

std::vector<GameObject*> buildFouet(const WeaponBuild& b) {
  WhipTuning tuning;
  GameObject& tip = addTetheredBall(b, {tuning.tipMass, kTipRadius, tuning.lash, 1.5f});
  GameObject* hand = b.links.hand.get();
  float d = 2 * kTipRadius;
  drawOn(tip, Shape::of(ShapeKind::Circle), Vec2{d, d}, kLeather, 3, kOutlineDark);
  // The cracker: a frayed end in the side's colour.
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 6;
  star.innerRatio = 0.4f;
  drawPiece(b.engine, tip, "Cracker", {}, star, {0.42f, 0.42f}, sideColour(b.side), 2);

  auto& whip = addWeaponBehaviour<fouet>(b, tip);
  whip.Bras = b.links.hand;
  whip.speed = tuning.speed;
  whip.YOYO = &addReadyTrail(b.engine, tip, b.blue());
  // The knock-back is set on start like the yo-yo's, but the whip has no power hit to switch it on.
  KnockBackParts push = addKnockBack(b.engine, tip, b.side);
  push.effector->object().setActive(false);
  whip.KnockBack = push.effector;
  whip.KnockBackTaille = push.area;
  whip.ImageIsReady = &readyIndicator(b.engine, tip, "ImageIsReady", {}, Shape::of(ShapeKind::Circle), {0.14f, 0.14f});
  whip.PositionCible = &b.engine.create("WhipTarget", &b.root);  // still, not carried by the tip

  // The lash: thick at the hand, thin at the tip, its two middle points half way.
  GameObject& lash = b.engine.create("filDuYoyo", &tip);
  auto& line = lash.add<LineRenderer>();
  line.startWidth = 0.04f;
  line.endWidth = 0.11f;
  line.startColor = line.endColor = kLeather;
  line.setOrderInLayer(1);
  auto& follow = lash.add<TetherLine>();
  follow.points = {{&tip, nullptr, 0}, {&tip, hand, 0.5f}, {&tip, hand, 0.5f}, {hand, nullptr, 0}};
  follow.refresh();
  whip.filDuYoyo = &line;

  finishWeapon(b, tip, tuning.tip);
  return {&tip};
}

}  // namespace qv

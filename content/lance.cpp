// The lance as a fighter carries it: a long shaft held near its butt, a steel head, and a pennant by
// the head that shows the power hit is ready.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/lance.h"

namespace qv {

namespace {

struct LanceTuning {
  float mass = 0.8f;
  float speed = 3000;           // handling force factor
  float newAnchorSpeed = 0.08f;  // forward in about 10 steps, back in about 14
  HitTuning hits = weaponHits(20, "lance");
};

// The lance's own space runs from the butt (+y) to the head (-y), so the hinge's anchor moving up the
// shaft slides the head out past the hand.
constexpr Vec2 kShaft{0.16f, 4.0f};
constexpr Vec2 kShaftCentre{0, -1.5f};
constexpr float kHeadAt = -3.5f;
constexpr Color kWood{0.55f, 0.36f, 0.2f, 1};
constexpr Color kSteel{0.86f, 0.89f, 0.93f, 1};

Shape triangle(std::vector<Vec2> points) { return polygonShape(std::move(points)); }

}  // namespace

std::vector<GameObject*> buildLance(const WeaponBuild& b) {
  const LanceTuning tuning;
  HeldWeapon held{kShaft, kShaftCentre, Lance::kRestAnchor, tuning.mass, 0.5f, 0, 180};
  GameObject& lance = addHeldWeapon(b.engine, b.root, b.name(0), b.side, b.links, held);

  drawPiece(b.engine, lance, "Shaft", kShaftCentre, Shape::of(ShapeKind::Capsule), kShaft, kWood, 1).outline = {
      true, kOutlineDark, 0.03f};
  auto& head = drawPiece(b.engine, lance, "Head", {0, kHeadAt - 0.25f}, triangle({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}}),
                              {0.34f, 0.7f}, kSteel, 2);
  head.outline = {true, kOutlineDark, 0.03f};
  drawPiece(b.engine, lance, "Vamplate", {0, -0.45f}, triangle({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}),
                 {0.5f, 0.5f}, kSteel, 2);
  // The pennant flies from the shaft behind the head; the code colours it.
  auto& pennant = drawPiece(b.engine, lance, "Pennant", {0.33f, kHeadAt + 0.6f},
                                 triangle({{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, 0}}), {0.55f, 0.6f},
                                 ready::colour(b.blue()), 1);

  auto& behaviour = addWeaponBehaviour<Lance>(b, lance);
  behaviour.rb = lance.body();
  behaviour.speed = tuning.speed;
  behaviour.NewAnchorSpeed = tuning.newAnchorSpeed;
  behaviour.JointManche = lance.get<HingeJoint2D>();
  behaviour.ImageIsReady = &pennant;
  behaviour.PowerAbility = "whoosh";

  finishWeapon(b, lance, tuning.hits);
  return {&lance};
}

}  // namespace qv

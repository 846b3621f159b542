// The hammer as a fighter carries it: a wooden handle hinged to the weapon hand and a steel head
// hinged to the handle's end, which carries the behaviour, the hit resolver, the meter, the jet and
// the knock-back ring that works while the power hit spins the head.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/hammer.h"

namespace qv {

namespace {

struct HammerTuning {
  float handleMass = 0.5f;
  float headMass = 0.8f;
  float drag = 0.5f;
  float maniment = 3000;
  float speed2 = 4500;  // at 6000 it won 65% of its fights without life bars on the narrower arenas
  HitTuning hits = weaponHits(2, "head");
  HitTuning handleHits = weaponHits(2, "handle");
};

constexpr Vec2 kHandle{0.16f, 2.0f};
constexpr Vec2 kHandleGrip{0, -0.8f};
// The head is turned a quarter so that its own y axis runs across the handle: the spin force pushes
// along it. In its own axes it is 0.6 along the handle and 1.0 across.
constexpr Vec2 kHead{0.6f, 1.0f};
constexpr float kHeadTurn = 90;
constexpr Color kWood{0.55f, 0.36f, 0.2f, 1};
constexpr Color kIron{0.45f, 0.47f, 0.52f, 1};
constexpr Color kFace{0.3f, 0.31f, 0.35f, 1};

GameObject& addHandle(Engine& engine, GameObject& root, FighterSide side, const WeaponLinks& links,
                      const HammerTuning& tuning) {
  GameObject& handle = addWeaponObject(engine, root, side == FighterSide::Blue ? "Marteau1" : "Marteau2", side);
  holdInHand(handle, links, {.size = kHandle, .grip = kHandleGrip, .mass = tuning.handleMass, .drag = tuning.drag});
  drawOn(handle, Shape::of(ShapeKind::Capsule), kHandle, kWood, 1, {0.2f, 0.12f, 0.06f, 1});
  weaponPiece(engine, handle, "Grip", {0, -0.75f}, Shape::of(ShapeKind::Capsule), {0.2f, 0.5f},
              {0.2f, 0.2f, 0.22f, 1}, 2);
  return handle;
}

// Shown while the power hit spins the head: a jet off each face.
GameObject& spinJets(Engine& engine, GameObject& head) {
  GameObject& jets = engine.create("Gaz", &head);
  for (float end : {-1.f, 1.f}) {
    GameObject& jet = gasJet(engine, jets, {0, end * 0.8f});
    jet.setName("Jet");
    jet.setLocalRotation(end < 0 ? 0 : 180);
    jet.setActive(true);
  }
  jets.setActive(false);
  return jets;
}

// The ring that throws enemy parts back while the head spins: it lives under the jet, so it works
// only while the jet is on.
void addKnockBack(Engine& engine, GameObject& jet, FighterSide side, Hammer& hammer) {
  GameObject& ring = engine.create("KnockBack", &jet);
  ring.setTag("arme");
  ring.setLayer(jet.layer());
  auto& area = ring.add<CircleCollider2D>(Hammer::kKnockBackRadius);
  area.setTrigger(true);
  area.setUsedByEffector(true);
  auto& push = ring.add<PointEffector2D>();
  push.colliderMask = layer::bit(layer::body(side == FighterSide::Blue));
  auto& look = ring.add<SpriteRenderer>(Shape::of(ShapeKind::Ring), Vec2{2.2f, 2.2f}, Color{1, 0.9f, 0.6f, 0.45f});
  look.shape.thickness = 0.12f;
  look.setOrderInLayer(0);
  hammer.KnockBack = &push;
  hammer.KnockBackTaille = &area;
}

}  // namespace

std::vector<GameObject*> buildHammer(const WeaponBuild& b) {
  HammerTuning tuning;
  const FighterNames& names = b.names();

  GameObject& handle = addHandle(b.engine, b.root, b.side, b.links, tuning);
  GameObject& head = b.addObject(0);
  head.setLocalPosition(handle.localPosition() + Vec3{0, kHandle.y / 2 - 0.1f, -0.01f});
  head.setLocalRotation(kHeadTurn);
  Rigidbody2D::Settings body;
  body.mass = tuning.headMass;
  body.linearDrag = tuning.drag;
  body.angularDrag = tuning.drag;
  body.continuous = true;
  auto& rb = head.add<Rigidbody2D>(body);
  head.add<BoxCollider2D>(kHead);
  auto& hinge = head.add<HingeJoint2D>(handle.body(), Vec2{});
  hinge.setUseLimits(true);
  hinge.setLimits({-5, 5});

  auto& iron = head.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), kHead, kIron);
  iron.shape.cornerRadius = 0.08f;
  iron.setOrderInLayer(3);
  iron.outline = {true, {0.12f, 0.12f, 0.14f, 1}, 0.04f};
  for (float end : {-0.44f, 0.44f})
    weaponPiece(b.engine, head, "Face", {0, end}, Shape::of(ShapeKind::RoundedRectangle), {0.7f, 0.14f}, kFace, 4)
        .setTag("arme");

  auto& hammer = addWeaponBehaviour<Hammer>(b, head);
  hammer.rbSword = &rb;
  hammer.speed2 = tuning.speed2;
  hammer.maniment = tuning.maniment;
  hammer.Gaz = &spinJets(b.engine, head);
  addKnockBack(b.engine, *hammer.Gaz, b.side, hammer);
  // Down the handle from the head.
  hammer.SwordCharge = &chargeMeter(b.engine, head, {-0.4f, 0}, sideReadyColor(b.side));
  hammer.SwordCharge->object().setLocalRotation(-kHeadTurn);
  hammer.Jambe1 = b.root.findInChildren(names.thigh1);
  hammer.Jambe2 = b.root.findInChildren(names.thigh2);

  configureHits(head.add<WeaponCollisionManager>(), b.side, tuning.hits, b.links);
  configureHits(handle.add<WeaponCollisionManager>(), b.side, tuning.handleHits, b.links);

  head.setActive(false);
  handle.setActive(false);
  return {&head, &handle};
}

}  // namespace qv

/*
 * Builds a fighter as a jointed set of bodies under one root. The function that fighterTemplate
 * returns runs a fresh FighterBuilder on each spawn: build() first places the body parts in an
 * upright pose, then hinges them together, then adds balance, the hand's controller, the legs and
 * the root's components. Hinges are worked out from the parts' positions, and the legs read the
 * controller off the hand, so these stages must keep their order. Other files find the parts by
 * the names in the two name tables.
 */
#include "content/fighter_template.h"

#include <string>

#include "content/accessory_art.h"
#include "content/layers.h"
#include "core/loadout_markers.h"
#include "core/articulation.h"
#include "core/health_bar_enemies.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/defend_ability.h"
#include "fighter/destroyer_manager.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "fighter/to_get_all_joints.h"

namespace qv {

namespace {

// Every accessory rides on the head, hidden; the loadout shows the chosen one.
void addAccessories(Engine& engine, GameObject& head, FighterSide side) {
  for (int n = 0; n < kAccessoryCount; ++n) {
    GameObject& look = drawAccessory(engine, &head, n, 0.36f);
    if (side == FighterSide::Blue) {
      look.add<SkinBleu>().num = n;
    } else {
      look.add<SkinRouge>().num = n;
    }
    look.setActive(false);
  }
}

// Both rows fill FighterNames by position, so they must list the parts in the same order. The
// fight wiring also spells out "Perso", "Corps" and their Red counterparts as literals, so a
// rename has to reach them too.
const FighterNames kBlueNames{"Perso",   "Tete",   "Corps",     "Corps 2",  "Jambe",   "Jambe 2", "Pied",
                              "Pied 2",  "Bras",   "AvantBras", "bout",     "Epaule 2", "bras 2", "main 2"};
const FighterNames kRedNames{"Perso 2",   "Tete (3)", "Corps d",     "Corps 2 d", "Jambe d",     "Jambe 2 d",
                             "Pied d",    "Pied 2 d", "Bras d",      "AvantBras d", "bout2",     "Epaule 2 d",
                             "bras 2 (3)", "main 2d"};

constexpr Color kBlueSkin{0, 0.6f, 1, 1};
constexpr Color kRedSkin{1, 1, 0, 1};
constexpr Color kOutline{0, 0, 0, 1};
constexpr float kOutlineWidth = 0.07f;
// Depth inside a fighter: the weapon arm in front, the other arm behind.
constexpr float kFrontZ = -0.02f;
constexpr float kBackZ = 0.02f;

// Builds one fighter; keeps what the parts need to find each other.
class FighterBuilder {
 public:
  // names_ must stay declared ahead of root_: members are initialised in declaration order, and
  // creating the root needs its name.
  FighterBuilder(Engine& engine, GameObject* parent, FighterSide side, const FighterTuning& tuning)
      : engine_(engine),
        names_(fighterNames(side)),
        tuning_(tuning),
        side_(side),
        layer_(side == FighterSide::Blue ? layer::kBlueBody : layer::kRedBody),
        skin_(side == FighterSide::Blue ? kBlueSkin : kRedSkin),
        root_(engine.create(names_.root, parent)) {}

  GameObject& build(const FighterLinks& links);

 private:
  GameObject& body(const char* name, const char* tag, Vec2 centre, float mass, float z = 0, bool fast = false);
  void box(GameObject& part, Vec2 size, ShapeKind look);
  void circle(GameObject& part, float radius, float drawnRadius, Vec2 offset = {});
  void hinge(GameObject& part, GameObject& connected, Vec2 anchor, float limit);
  void hingeLimits(GameObject& part, GameObject& connected, Vec2 anchor, JointLimits limits);
  void fill(GameObject& part, Shape shape, Vec2 size, Vec2 offset = {});
  void leg(GameObject& thigh, GameObject& shin, GameObject& otherThigh, GameObject& hand, GameObject& lowerTorso,
           int state);
  GameObject& shield(GameObject& upperTorso);

  Engine& engine_;
  const FighterNames& names_;
  const FighterTuning& tuning_;
  FighterSide side_;
  int layer_;
  Color skin_;
  GameObject& root_;
  // Skin-coloured fills only; contours, joint caps, the shield's disc and the accessories are not
  // put in this list.
  std::vector<Ref<Component>> sprites_;
};

// Parts are direct children of the root, so centre is measured in the fighter's own space, with
// the soles at y 0; hinge() takes its anchors in that same space. fast turns on continuous
// collision, which build() asks for on the two hands only.
GameObject& FighterBuilder::body(const char* name, const char* tag, Vec2 centre, float mass, float z, bool fast) {
  GameObject& part = engine_.create(name, &root_);
  part.setTag(tag);
  part.setLayer(layer_);
  part.setLocalPosition({centre, z});
  Rigidbody2D::Settings s;
  s.mass = mass;
  s.linearDrag = tuning_.linearDrag;
  s.angularDrag = tuning_.angularDrag;
  s.continuous = fast;
  part.add<Rigidbody2D>(s);
  return part;
}

// Draws the part in the skin colour and, on a child, the same shape larger by the outline on each
// side: a 0.26 wide thigh gets a contour of 0.26 + 2 * 0.07 = 0.4. Both take the same offset, or
// the rim would be uneven.
void FighterBuilder::fill(GameObject& part, Shape shape, Vec2 size, Vec2 offset) {
  auto& sprite = part.add<SpriteRenderer>(shape, size, skin_);
  sprite.offset = offset;
  sprites_.push_back(&sprite);
  // The dark contour under the fill; the fight set-up strips or recolours it.
  GameObject& contour = engine_.create("Contour", &part);
  contour.setLocalPosition({0, 0, 0.001f});
  auto& edge = contour.add<SpriteRenderer>(shape, size + Vec2{2 * kOutlineWidth, 2 * kOutlineWidth}, kOutline);
  edge.offset = offset;
  edge.setOrderInLayer(-1);
  contour.add<Articulation>();
}

void FighterBuilder::box(GameObject& part, Vec2 size, ShapeKind look) {
  auto& collider = part.add<BoxCollider2D>(size);
  collider.setFriction(tuning_.partFriction);
  Shape shape = Shape::of(look);
  shape.cornerRadius = size.x * 0.5f;
  fill(part, shape, size);
}

// radius is what collides and drawnRadius what shows: the weapon hand collides at 0.14 and is
// drawn at 0.16. The collider goes on part itself even when an offset moves the drawing to a
// child, so the foot belongs to the shin's body.
void FighterBuilder::circle(GameObject& part, float radius, float drawnRadius, Vec2 offset) {
  auto& collider = part.add<CircleCollider2D>(radius, offset);
  collider.setFriction(tuning_.partFriction);
  if (offset == Vec2{}) {
    fill(part, Shape::of(ShapeKind::Circle), {2 * drawnRadius, 2 * drawnRadius});
  } else {
    // A second shape on the same body (the foot under the shin): its own sprite object.
    GameObject& extra = engine_.create("Foot", &part);
    extra.setLocalPosition({offset, 0});
    FighterBuilder::fill(extra, Shape::of(ShapeKind::Circle), {2 * drawnRadius, 2 * drawnRadius});
  }
}

void FighterBuilder::hingeLimits(GameObject& part, GameObject& connected, Vec2 anchor, JointLimits limits) {
  // Anchors come in the fighter's space and the joint takes them in the part's, which is a plain
  // subtraction as long as parts are built unrotated. The first knee, {-0.06, 0.8} against a shin
  // at {-0.06, 0.495}, becomes {0, 0.305}.
  Vec2 local = anchor - part.localPosition().xy();
  auto& joint = part.add<HingeJoint2D>(connected.body(), local);
  // Equal limits mean a free joint, not a locked one. The arms use this: hinge() turns their 0
  // into -0 and 0, which compare equal, so no limit is set.
  if (limits.min != limits.max) {
    joint.setUseLimits(true);
    joint.setLimits(limits);
  }
  // A round cap over the joint keeps the contour closed when the parts turn.
  GameObject& cap = engine_.create("Joint Cap", &part);
  cap.setLocalPosition({local, 0.001f});
  float r = 0.12f + kOutlineWidth;
  auto& sprite = cap.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{2 * r, 2 * r}, kOutline);
  sprite.setOrderInLayer(-1);
  cap.add<Articulation>();
}

void FighterBuilder::hinge(GameObject& part, GameObject& connected, Vec2 anchor, float limit) {
  hingeLimits(part, connected, anchor, {-limit, limit});
}

void FighterBuilder::leg(GameObject& thigh, GameObject& shin, GameObject& otherThigh, GameObject& hand,
                         GameObject& lowerTorso, int state) {
  auto& gait = thigh.add<Jambe>();
  gait.rb = thigh.body();
  gait.jambe2 = &otherThigh;
  gait.DirectionBras = &hand;
  gait.pied = &shin;
  gait.revSpeed = tuning_.legSpeed;
  gait.state = state;
  gait.droitier = true;

  auto& foot = shin.add<Pied>();
  // Holding the foot itself up would lift it off the ground at once: the hips are held instead.
  foot.rg = lowerTorso.body();
  foot.jump = {0, 0};
  foot.puissanceJump = tuning_.standStrength;
  // Needs the controller to be on the hand already, so build() adds PlayerDirection before calling
  // leg().
  foot.DirectionJoueur = hand.get<PlayerDirection>();
}

GameObject& FighterBuilder::shield(GameObject& upperTorso) {
  GameObject& s = engine_.create("Shield", &root_);
  s.setLayer(layer::shield(side_ == FighterSide::Red));
  s.setLocalPosition({upperTorso.localPosition().xy(), -0.05f});
  Rigidbody2D::Settings settings;
  settings.type = BodyType::Kinematic;
  s.add<Rigidbody2D>(settings);
  // Radius 0.5 and the 1 by 1 disc have the same diameter, so what collides and what shows stay
  // matched under an even scale.
  s.add<CircleCollider2D>(0.5f);
  Color tint = skin_.withAlpha(0.35f);
  auto& disc = s.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{1, 1}, tint);
  disc.setOrderInLayer(3);
  auto& size = s.add<DefendAbility>();
  size.sizeBase = 1;
  size.sizeMax = 6;
  size.growFactor = 0.35f;
  s.add<DestroyerManager>().timeToDesactive = 140;
  s.setActive(false);
  return s;
}

GameObject& FighterBuilder::build(const FighterLinks& links) {
  const FighterTuning& t = tuning_;
  bool blue = side_ == FighterSide::Blue;
  constexpr ShapeKind kLimb = ShapeKind::Capsule;
  constexpr ShapeKind kTrunk = ShapeKind::RoundedRectangle;

  GameObject& head = body(names_.head, "tete", {0, 3.578f}, t.headMass);
  circle(head, 0.36f, 0.36f);
  addAccessories(engine_, head, side_);
  GameObject& upper = body(names_.upperTorso, "pointfaible", {0, 2.75f}, t.upperTorsoMass);
  box(upper, {0.44f, 0.9f}, kTrunk);
  GameObject& lower = body(names_.lowerTorso, "pointfaible", {0, 1.9f}, t.lowerTorsoMass);
  box(lower, {0.44f, 0.8f}, kTrunk);
  GameObject& thigh1 = body(names_.thigh1, "membre", {-0.06f, 1.14f}, t.thighMass, kBackZ);
  box(thigh1, {0.26f, 0.76f}, kLimb);
  GameObject& thigh2 = body(names_.thigh2, "membre", {0.06f, 1.14f}, t.thighMass, kFrontZ);
  box(thigh2, {0.26f, 0.76f}, kLimb);
  GameObject& shin1 = body(names_.shin1, "membre", {-0.06f, 0.495f}, t.shinMass, kBackZ);
  box(shin1, {0.24f, 0.69f}, kLimb);
  // The foot's centre lands at 0.495 + 0.15 - 0.495 = 0.15 above the root, and its radius is 0.15,
  // so the sole sits at y 0.
  circle(shin1, 0.15f, 0.15f, {0, 0.15f - 0.495f});
  GameObject& shin2 = body(names_.shin2, "membre", {0.06f, 0.495f}, t.shinMass, kFrontZ);
  box(shin2, {0.24f, 0.69f}, kLimb);
  circle(shin2, 0.15f, 0.15f, {0, 0.15f - 0.495f});
  GameObject& arm = body(names_.upperArm, "membre", {0, 2.75f}, t.upperArmMass, kFrontZ);
  box(arm, {0.2f, 0.7f}, kLimb);
  GameObject& forearm = body(names_.forearm, "membre", {0, 2.075f}, t.forearmMass, kFrontZ);
  box(forearm, {0.18f, 0.65f}, kLimb);
  // The weapon hand: addLoadout finds it by this name, and its tag carries the side, while the
  // other hand is tagged like a limb.
  GameObject& hand = body(names_.hand, blue ? "blue" : "red", {0, 1.624f}, t.handMass, kFrontZ, true);
  circle(hand, 0.14f, 0.16f);
  GameObject& otherArm = body(names_.otherUpperArm, "membre", {0, 2.75f}, t.upperArmMass, kBackZ);
  box(otherArm, {0.2f, 0.7f}, kLimb);
  GameObject& otherForearm = body(names_.otherForearm, "membre", {0, 2.075f}, t.forearmMass, kBackZ);
  box(otherForearm, {0.18f, 0.65f}, kLimb);
  GameObject& otherHand = body(names_.otherHand, "membre", {0, 1.624f}, t.otherHandMass, kBackZ, true);
  circle(otherHand, 0.13f, 0.15f);

  // Every hinge sits on the child segment, connected to its parent segment.
  hinge(head, upper, {0, 3.2f}, t.neckLimit);
  hinge(upper, lower, {0, 2.3f}, t.waistLimit);
  hinge(thigh1, lower, {-0.06f, 1.5f}, t.hipLimit);
  hinge(thigh2, lower, {0.06f, 1.5f}, t.hipLimit);
  // Knees start in their resting limits; the legs rewrite them every step.
  hingeLimits(shin1, thigh1, {-0.06f, 0.8f}, {-t.kneeLimit, 0});
  // The mirror image of the first knee: with a positive kneeLimit one may turn only below 0 and
  // the other only above, so the knees bend in opposite directions.
  hingeLimits(shin2, thigh2, {0.06f, 0.8f}, {0, t.kneeLimit});
  hinge(arm, upper, {0, 3.1f}, 0);
  hinge(forearm, arm, {0, 2.4f}, 0);
  hinge(hand, forearm, {0, 1.75f}, 0);
  hinge(otherArm, upper, {0, 3.1f}, 0);
  hinge(otherForearm, otherArm, {0, 2.4f}, 0);
  hinge(otherHand, otherForearm, {0, 1.75f}, 0);

  upper.add<Equilibre>();
  lower.add<Equilibre>();

  GameObject& bar = engine_.create("AbilityBar", &upper);
  // 1.5 above the torso's centre at 2.75 is 4.25, over the head, whose top is at 3.578 + 0.36 =
  // 3.938. A zero scale and a fully transparent colour keep the bar unseen until both are changed.
  bar.setLocalPosition({0, 1.5f, -0.05f});
  bar.setLocalScale({0, 0, 0});
  bar.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{1, 1}, Color{0, 0, 0, 0}).setOrderInLayer(3);

  auto& controller = hand.add<PlayerDirection>();
  controller.speed = t.handSpeed;
  controller.rb = hand.body();
  controller.leftJoystick = links.left;
  controller.rightJoystick = links.right;
  controller.PlayerOneOrTwo = !blue;
  controller.AI = !blue;
  controller.IsHuman = true;
  controller.RelativeCorpsPoint = upper.body();
  controller.Shield = &shield(upper);
  controller.AbilityBarre = &bar;

  leg(thigh1, shin1, thigh2, hand, lower, 1);
  leg(thigh2, shin2, thigh1, hand, lower, 2);

  // Left unlinked here; linkLife() in the fight wiring finds it and sets the life bar and its
  // frame.
  root_.add<HealthBarEnemies>();
  auto& joints = root_.add<ToGetAllJoints>();
  joints.bodySprite = sprites_;
  joints.skinColor2 = skin_;
  return root_;
}

}  // namespace

const FighterNames& fighterNames(FighterSide side) { return side == FighterSide::Blue ? kBlueNames : kRedNames; }

Template fighterTemplate(FighterSide side, FighterLinks links, FighterTuning tuning) {
  // Everything is captured by value, so one template can be spawned later or more than once. The
  // builder lasts for a single call, and the tuning it refers to lives in the closure.
  return [side, links, tuning](Engine& engine, GameObject* parent) -> GameObject& {
    FighterBuilder builder(engine, parent, side, tuning);
    return builder.build(links);
  };
}

}  // namespace qv

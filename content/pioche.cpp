// The pickaxe as a fighter carries it: the pick in the weapon hand with its power badge, a miner's
// helmet on the head, and its loose parts (the dynamite and its blast, the rock, the piston) under the
// side's loose-part holder.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "weapons/bomb_blast_manager.h"
#include "weapons/pioche.h"

namespace qv {

namespace {

// The pickaxe's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct PiocheTuning {
  float maniment = 3000;
  float mass = 0.6f;
  float tntMass = 0.3f;
  int fuse = 90;
  int rockLife = 200;
  int pistonLife = 120;
  HitTuning pick = weaponHits(27, "pick");
  HitTuning helmet = weaponHits(27, "helmet");
  BlastTuning blast{0.18f, 10, 500, weaponHits(27, "blast")};
};

// The pick lies along its own x: the grip near +x, the head at -x, so its -x points where it strikes.
constexpr Vec2 kHandle{1.7f, 0.14f};
constexpr Vec2 kGrip{0.65f, 0};
constexpr Vec2 kHeadAt{-0.78f, 0};
constexpr Vec2 kHead{0.3f, 1.3f};
constexpr Vec2 kBadgeAt{0.05f, 0};
constexpr Color kWood{0.55f, 0.36f, 0.18f, 1};
constexpr Color kSteel{0.62f, 0.65f, 0.7f, 1};
constexpr Color kTnt{0.85f, 0.15f, 0.12f, 1};
constexpr Color kHelmet{0.98f, 0.78f, 0.1f, 1};

// The pick's head: a curved bar across the handle's end, pointed at both tips.
Shape pickHead() {
  return polygonShape({{0.5f, 0}, {0.1f, 0.35f}, {-0.5f, 0.5f}, {-0.1f, 0.2f}, {-0.2f, 0}, {-0.1f, -0.2f},
                       {-0.5f, -0.5f}, {0.1f, -0.35f}});
}

void drawTnt(Engine& engine, GameObject& o, Vec2 size, int order) {
  auto& stick = o.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), size, kTnt);
  stick.setOrderInLayer(order);
  stick.outline = {true, {0.3f, 0.05f, 0.05f, 1}, 0.03f};
  drawPiece(engine, o, "Band", {}, Shape::of(ShapeKind::Rectangle), {size.x, size.y * 0.2f}, {0.95f, 0.9f, 0.75f, 1},
            order + 1);
  Shape spark = Shape::of(ShapeKind::Star);
  spark.points = 6;
  drawPiece(engine, o, "Spark", {0, size.y * 0.62f}, spark, {size.x * 1.6f, size.x * 1.6f}, {1, 0.85f, 0.2f, 1},
            order + 1);
}

// The badge on the handle that shows the drawn power while the pick is ready: a disc in the side's
// ready colour holding the power's logo.
void addLogos(Engine& engine, GameObject& pick, Pioche& behaviour, FighterSide side) {
  GameObject& frame = weaponPiece(engine, pick, "Logo", kBadgeAt, Shape::of(ShapeKind::Circle), {0.62f, 0.62f},
                                  sideReadyColor(side), 4);
  frame.setTag("arme");
  frame.get<SpriteRenderer>()->outline = {true, kOutlineDark, 0.04f};
  // Each logo is one shape, so whichever is shown the pick has as many objects out.
  GameObject& tnt = weaponPiece(engine, frame, "TntLogo", {}, Shape::of(ShapeKind::RoundedRectangle), {0.18f, 0.4f},
                                kTnt, 5);
  tnt.setLocalRotation(90);  // upright while the pick is raised
  tnt.get<SpriteRenderer>()->outline = {true, {0.3f, 0.05f, 0.05f, 1}, 0.03f};
  GameObject& rock = weaponPiece(engine, frame, "RockLogo", {},
                                 polygonShape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.3f, 0.2f}, {0, 0.5f}, {-0.35f, 0.15f}}),
                                 {0.42f, 0.42f}, {0.5f, 0.45f, 0.4f, 1}, 5);
  rock.setLocalRotation(90);
  GameObject& piston = weaponPiece(engine, frame, "PistonLogo", {}, Shape::of(ShapeKind::Arrow), {0.44f, 0.3f},
                                   {0.3f, 0.3f, 0.35f, 1}, 5);
  piston.setLocalRotation(180);  // along the pick's -x, where the piston shoots
  for (GameObject* logo : {&tnt, &rock, &piston}) logo->setActive(false);
  frame.setActive(false);
  behaviour.Logo = &frame;
  behaviour.TntLogo = &tnt;
  behaviour.RockLogo = &rock;
  behaviour.PistonLogo = &piston;
}

void addLooseParts(const WeaponBuild& b, Pioche& behaviour, const PiocheTuning& tuning) {
  GameObject& holder = b.engine.create(b.looseName(), b.links.pools.get());
  GameObject& blast = addBlast(b.engine, &holder, "Blast", b.side, b.links, tuning.blast);
  GameObject& tnt = addProjectile(b.engine, &holder, "Tnt", b.side, tuning.tntMass, 1);
  tnt.add<BoxCollider2D>(Vec2{0.18f, 0.55f}, Vec2{}, 0.04f);
  drawTnt(b.engine, tnt, {0.18f, 0.55f}, 3);
  tnt.add<DestroyerManager>().timeToDesactive = tuning.fuse;
  tnt.add<BombBlastManager>().Explosion = &blast;

  GameObject& rock = addRisingRock(b.engine, &holder, "Rock", tuning.rockLife);
  // A steel block growing out of its end along its own +x, flat and wide; feet on it bounce.
  RisingBlock pistonBlock{"rebond", 0, {0.5f, 0}, 0.18f, 0.3f, 6, tuning.pistonLife};
  GameObject& piston =
      addRisingBlock(b.engine, &holder, "Piston", pistonBlock, Shape::of(ShapeKind::RoundedRectangle), kSteel);
  drawPiece(b.engine, piston, "Face", {0.95f, 0}, Shape::of(ShapeKind::Rectangle), {0.1f, 1}, {0.35f, 0.35f, 0.4f, 1},
            1);
  behaviour.Tnt = &tnt;
  behaviour.Rock = &rock;
  behaviour.Piston = &piston;
}

GameObject& helmet(const WeaponBuild& b, const PiocheTuning& tuning) {
  GameObject& gear = addHeadgear(b, 0, tuning.helmet);
  auto& dome = gear.add<SpriteRenderer>(polygonShape({{-0.5f, -0.3f}, {-0.45f, 0.05f}, {-0.3f, 0.3f}, {0, 0.4f},
                                                      {0.3f, 0.3f}, {0.45f, 0.05f}, {0.5f, -0.3f}}),
                                        Vec2{0.82f, 0.62f}, kHelmet);
  dome.offset = {0, 0.3f};
  dome.setOrderInLayer(3);
  dome.outline = {true, kOutlineDark, 0.03f};
  drawPiece(b.engine, gear, "Brim", {0, 0.12f}, Shape::of(ShapeKind::Capsule), {0.96f, 0.1f}, kHelmet, 3);
  drawPiece(b.engine, gear, "Lamp", {0, 0.36f}, Shape::of(ShapeKind::Circle), {0.18f, 0.18f}, {1, 1, 0.8f, 1}, 4);
  return gear;
}

}  // namespace

std::vector<GameObject*> buildPioche(const WeaponBuild& b) {
  PiocheTuning tuning;
  GameObject& pick = b.addObject(1);
  pick.setLocalRotation(-90);  // the head up
  // Weightless, so it keeps pointing where it was last aimed: a hanging pick would put its rock and
  // piston into the ground.
  holdIn(pick, b.links.hand.get(), kGrip, {tuning.mass, 0.5f, 0});
  pick.add<BoxCollider2D>(kHandle);
  pick.add<BoxCollider2D>(Vec2{0.26f, 1.2f}, kHeadAt);

  drawOn(pick, Shape::of(ShapeKind::Capsule), kHandle, kWood, 1, kOutlineDark);
  auto& head = drawPiece(b.engine, pick, "Head", kHeadAt, pickHead(), kHead, kSteel, 2);
  head.outline = {true, kOutlineDark, 0.035f};

  auto& behaviour = addWeaponBehaviour<Pioche>(b, pick);
  behaviour.maniment = tuning.maniment;
  behaviour.PowerAbility = "clang";
  behaviour.symboleUlt = &readyIndicator(b.engine, pick, "symboleUlt", kBadgeAt, Shape::of(ShapeKind::Circle),
                                         {0.22f, 0.22f});
  addLogos(b.engine, pick, behaviour, b.side);
  addLooseParts(b, behaviour, tuning);
  finishWeapon(b, pick, tuning.pick);
  return {&helmet(b, tuning), &pick};
}

}  // namespace qv

// The light sabres as a fighter carries them: a sabre in each hand (the main one in the weapon hand),
// the second blade that shows when they are joined, the signs of a pending force power on the main
// hilt, and the lightning bolt and force punch it releases, under the side's loose-part holder.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_resolution.h"
#include "weapons/disemblr.h"
#include "weapons/knock_back.h"
#include "weapons/light_sabre.h"

namespace qv {

namespace {

// The sabre's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct SabreTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float scale = 0.45f;  // the sabre is drawn and boxed at full size and scaled down
  int boltLife = 12;
  int punchLife = 20;
  float punchPush = 400;
  HitTuning blade = weaponHits(25, "blade");
  HitTuning bolt = weaponHits(25, "lightning");
  HitTuning punch = weaponHits(25, "force punch");
};

// In the sabre's own (unscaled) space: the hilt's middle is the grip, the blade runs up +y from it and
// the second blade, when joined, down -y; the box of each form is the one the sabre writes.
constexpr Vec2 kGrip{0, -1.61f};
constexpr Vec2 kSplitBox{0.27f, 5.011055f};
constexpr Vec2 kSplitOffset{0, -0.0724f};
constexpr float kHiltTop = -0.9f;
constexpr float kHiltBottom = -2.32f;
constexpr float kBladeTip = 2.43f;
constexpr float kSecondTip = -5.65f;
constexpr Color kHilt{0.55f, 0.57f, 0.62f, 1};
constexpr Color kHiltDark{0.2f, 0.2f, 0.24f, 1};
constexpr Color kCore{1, 1, 1, 1};
constexpr Vec2 kBoltBox{0.6f, 8};
constexpr Vec2 kPunchBox{1.2f, 3};

Color bladeGlow(FighterSide side) {
  return side == FighterSide::Blue ? Color{0.25f, 0.75f, 1, 0.6f} : Color{1, 0.2f, 0.15f, 0.6f};
}

// A blade from `from` to `to` along y: the side's glow round a white core.
void drawBlade(Engine& engine, GameObject& parent, const char* name, float from, float to, FighterSide side) {
  float length = to - from;
  float mid = (from + to) / 2;
  float len = length < 0 ? -length : length;
  drawPiece(engine, parent, name, {0, mid}, Shape::of(ShapeKind::Capsule), {0.75f, len + 0.3f}, bladeGlow(side), 1);
  drawPiece(engine, parent, (std::string(name) + " Core").c_str(), {0, mid}, Shape::of(ShapeKind::Capsule),
            {0.3f, len}, kCore, 2);
}

void drawHilt(Engine& engine, GameObject& sabre) {
  float length = kHiltTop - kHiltBottom;
  auto& hilt = drawPiece(engine, sabre, "Hilt", {0, (kHiltTop + kHiltBottom) / 2},
                         Shape::of(ShapeKind::RoundedRectangle), {0.45f, length}, kHilt, 3);
  hilt.outline = {true, kHiltDark, 0.08f};
  drawPiece(engine, sabre, "Emitter", {0, kHiltTop}, Shape::of(ShapeKind::Rectangle), {0.6f, 0.2f}, kHiltDark, 4);
  for (float y : {-1.35f, -1.7f, -2.0f})
    drawPiece(engine, sabre, "Grip Band", {0, y}, Shape::of(ShapeKind::Rectangle), {0.47f, 0.1f}, kHiltDark, 4);
}

// A sabre object held at its grip by `hand`, at the sabre's scale.
GameObject& sabre(const WeaponBuild& b, int field, GameObject* hand, const SabreTuning& tuning) {
  GameObject& sabre = b.addObject(field);
  sabre.setLocalScale({tuning.scale, tuning.scale, 1});
  holdIn(sabre, hand, kGrip, {tuning.mass}, 90);
  if (hand) {
    // holdIn places the grip unscaled; put the scaled grip on the hand.
    Vec2 handAt = hand->position().xy() - b.root.position().xy();
    sabre.setLocalPosition({handAt - kGrip * tuning.scale, -0.03f});
  }
  sabre.add<BoxCollider2D>(kSplitBox, kSplitOffset);
  drawBlade(b.engine, sabre, "Blade", kHiltTop, kBladeTip, b.side);
  drawHilt(b.engine, sabre);
  return sabre;
}

// A released force power: a kinematic box on the side's weapon layer, its +y along the aim, with its
// hit resolver and its own timer, inactive.
GameObject& forcePower(const WeaponBuild& b, GameObject& holder, const char* name, Vec2 box, const HitTuning& hits,
                       int life) {
  GameObject& power = b.engine.create(name, &holder);
  power.setTag("arme");
  power.setLayer(layer::weapon(!b.blue()));
  power.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
  power.add<BoxCollider2D>(box, Vec2{0, box.y / 2});
  configureHits(power.add<WeaponCollisionManager>(), b.side, hits, b.links);
  power.add<DestroyerManager>().timeToDesactive = life;
  power.setActive(false);
  return power;
}

GameObject& lightningBolt(const WeaponBuild& b, GameObject& holder, const SabreTuning& tuning) {
  GameObject& bolt = forcePower(b, holder, "forceEclairPower", kBoltBox, tuning.bolt, tuning.boltLife);
  // The shock feels the fighter it crosses: a trigger as large as the bolt.
  bolt.add<BoxCollider2D>(kBoltBox, Vec2{0, kBoltBox.y / 2}).setTrigger(true);
  Shape zigzag = polygonShape({{-0.1f, -0.5f}, {0.35f, -0.2f}, {-0.2f, 0}, {0.4f, 0.25f}, {0, 0.5f},
                               {0.15f, 0.28f}, {-0.45f, 0.05f}, {0.1f, -0.15f}, {-0.35f, -0.35f}});
  drawPiece(b.engine, bolt, "Glow", {0, kBoltBox.y / 2}, zigzag, {1.6f, kBoltBox.y}, {0.55f, 0.75f, 1, 0.55f}, 5);
  drawPiece(b.engine, bolt, "Bolt", {0, kBoltBox.y / 2}, zigzag, {0.8f, kBoltBox.y}, {0.92f, 0.97f, 1, 1}, 6);
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 8;
  GameObject& spark = weaponPiece(b.engine, bolt, "Sparks", {0, kBoltBox.y}, star, {1.4f, 1.4f},
                                  {0.8f, 0.9f, 1, 0.9f}, 7);
  spark.add<DestroyerManager>().timeToDesactive = tuning.boltLife;
  spark.setActive(false);
  auto& shock = bolt.add<disemblr>();
  shock.EffetLier = &spark;
  return bolt;
}

GameObject& forcePunch(const WeaponBuild& b, GameObject& holder, const SabreTuning& tuning) {
  GameObject& punch = forcePower(b, holder, "forcePunchPower", kPunchBox, tuning.punch, tuning.punchLife);
  drawPiece(b.engine, punch, "Wave", {0, kPunchBox.y * 0.6f}, crescentShape(), {kPunchBox.x * 1.6f, 1.2f},
            {0.85f, 0.9f, 1, 0.6f}, 5);
  drawPiece(b.engine, punch, "Wave 2", {0, kPunchBox.y * 0.3f}, crescentShape(), {kPunchBox.x * 1.1f, 0.8f},
            {0.85f, 0.9f, 1, 0.4f}, 5);
  KnockBackParts push = addKnockBack(b.engine, punch, b.side);
  push.effector->forceMagnitude = tuning.punchPush;
  push.area->setRadius(kPunchBox.y / 2);
  push.area->setOffset({0, kPunchBox.y / 2});
  return punch;
}

// The sign of a pending power on the main hilt, below the grip, inactive.
GameObject& sign(const WeaponBuild& b, GameObject& sabre, const char* name, Shape shape, Color colour) {
  GameObject& mark = weaponPiece(b.engine, sabre, name, {0.9f, kGrip.y}, std::move(shape), {1.1f, 1.1f}, colour, 5);
  mark.setTag("arme");
  mark.get<SpriteRenderer>()->outline = {true, kHiltDark, 0.1f};
  mark.setActive(false);
  return mark;
}

}  // namespace

std::vector<GameObject*> buildLightSabre(const WeaponBuild& b) {
  SabreTuning tuning;
  const FighterNames& names = b.names();

  GameObject& main = sabre(b, 0, b.links.hand.get(), tuning);
  GameObject& second = sabre(b, 1, b.root.findInChildren(names.otherHand), tuning);
  GameObject& doubled = b.engine.create("doubleSabreApp", &main);
  drawBlade(b.engine, doubled, "Second Blade", kSecondTip, kHiltBottom, b.side);
  doubled.setActive(false);

  auto& behaviour = addWeaponBehaviour<lightsab>(b, main);
  behaviour.maniment = tuning.maniment;
  behaviour.MainSabre = true;
  behaviour.AutreSabre = &second;
  behaviour.doubleSabreApp = &doubled;
  behaviour.PowerAbility = "sabre_ignite";
  behaviour.PowerAbilityElectric = "crackle";
  behaviour.PowerAbilityForcePunch = "force";
  behaviour.forceEclair = &sign(b, main, "forceEclair",
                                polygonShape({{0.1f, 0.5f}, {-0.3f, -0.05f}, {0, -0.05f}, {-0.1f, -0.5f},
                                              {0.3f, 0.1f}, {0, 0.1f}}),
                                {1, 0.92f, 0.2f, 1});
  behaviour.forcePunch = &sign(b, main, "forcePunch", Shape::of(ShapeKind::Circle), {0.95f, 0.75f, 0.55f, 1});
  GameObject& holder = b.engine.create(b.looseName(), b.links.pools.get());
  behaviour.forceEclairPower = &lightningBolt(b, holder, tuning);
  behaviour.forcePunchPower = &forcePunch(b, holder, tuning);

  auto& other = addWeaponBehaviour<lightsab>(b, second);
  other.maniment = tuning.maniment;
  other.PowerAbility = "sabre_ignite";

  finishWeapon(b, main, tuning.blade);
  finishWeapon(b, second, tuning.blade);
  return {&main, &second};
}

}  // namespace qv

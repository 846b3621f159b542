// The boots as a fighter wears them: one on each shin, the first carrying the kick, its trail and its
// push, the second only hitting; the kick's blast waits in the side's pool.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "fighter/jambe.h"
#include "weapons/boot.h"

namespace qv {

namespace {

struct BootTuning {
  float mass = 1;
  HitTuning hits = weaponHits(8, "boot");
  float kickSpeed = 2;  // a boot slower than this hurts no one
  // The blast: its circle grows from this radius by as much again every step for its 10 steps, to 2.5,
  // past the boot's own push ring (1.61) that keeps the other fighter away. Its push made no difference
  // without life bars (about 65% at 800 and at 300), so it is the softer one.
  float blastRadius = 0.25f;
  int blastSteps = 10;
  float blastPush = 300;
  HitTuning blastHits = weaponHits(8, "blast");
};

constexpr Vec2 kSole{0.45f, 0.3f};
constexpr float kFootY = 0.17f;  // the boot's centre above the fighter's feet
constexpr Color kLeather{0.36f, 0.22f, 0.12f, 1};
constexpr Color kSoleColor{0.12f, 0.1f, 0.09f, 1};
constexpr Color kDark{0.1f, 0.08f, 0.07f, 1};

int bootLayer(FighterSide side) { return side == FighterSide::Red ? layer::kRedAltWeapon : layer::kBlueAltWeapon; }

// A boot on `shin`, its toe towards the other fighter, hinged so that it turns only a little.
GameObject& addBootOn(Engine& engine, GameObject& root, GameObject* shin, const char* name, FighterSide side,
                      const WeaponLinks& links, const BootTuning& tuning) {
  float toward = side == FighterSide::Blue ? 1.0f : -1.0f;
  GameObject& boot = addWeaponObject(engine, root, name, side);
  boot.setLayer(bootLayer(side));
  Vec2 shinAt = shin ? shin->localPosition().xy() : Vec2{0, 0.495f};
  boot.setLocalPosition({shinAt.x + 0.08f * toward, kFootY, 0.02f});

  Rigidbody2D::Settings body;
  body.mass = tuning.mass;
  body.linearDrag = 0.5f;
  body.angularDrag = 0.5f;
  boot.add<Rigidbody2D>(body);
  boot.add<BoxCollider2D>(kSole, Vec2{}, 0.05f);
  if (shin && shin->body()) {
    Vec2 ankle = shinAt + Vec2{0, kFootY - shinAt.y} - boot.localPosition().xy();
    auto& hinge = boot.add<HingeJoint2D>(shin->body(), ankle);
    hinge.setUseLimits(true);
    hinge.setLimits({-5, 5});
  }

  Shape rounded = Shape::of(ShapeKind::RoundedRectangle);
  rounded.cornerRadius = 0.12f;
  auto& foot = drawPiece(engine, boot, "Foot", {0.03f * toward, 0.02f}, rounded, {0.58f, 0.3f}, kLeather, 3);
  foot.outline = {true, kDark, 0.03f};
  auto& cuff = drawPiece(engine, boot, "Cuff", {-0.08f * toward, 0.3f}, rounded, {0.34f, 0.52f}, kLeather, 3);
  cuff.outline = {true, kDark, 0.03f};
  drawPiece(engine, boot, "Sole", {0.04f * toward, -0.13f}, Shape::of(ShapeKind::RoundedRectangle),
                 {0.62f, 0.08f}, kSoleColor, 4);
  configureHits(boot.add<WeaponCollisionManager>(), side, tuning.hits, links);
  return boot;
}

}  // namespace

std::vector<GameObject*> buildBoot(const WeaponBuild& b) {
  const BootTuning tuning;
  const FighterNames& names = b.names();
  GameObject& kicker = addBootOn(b.engine, b.root, b.root.findInChildren(names.shin1), b.name(0), b.side,
                                 b.links, tuning);
  GameObject& other = addBootOn(b.engine, b.root, b.root.findInChildren(names.shin2), b.name(1), b.side,
                                b.links, tuning);

  auto& behaviour = addWeaponBehaviour<Boot>(b, kicker);
  behaviour.rb = kicker.body();
  behaviour.hits = kicker.get<WeaponCollisionManager>();
  behaviour.otherHits = other.get<WeaponCollisionManager>();
  behaviour.otherBody = other.body();
  behaviour.damage = tuning.hits.damage;
  behaviour.kickSpeed = tuning.kickSpeed;
  for (auto [field, thigh] : {std::pair{&behaviour.vite, names.thigh1}, std::pair{&behaviour.vite2, names.thigh2}})
    if (GameObject* leg = b.root.findInChildren(thigh)) *field = leg->get<Jambe>();
  behaviour.YOYO = &addReadyTrail(b.engine, kicker, b.blue());
  behaviour.ExplosionYoyo =
      &addBlast(b.engine, b.links.pools.get(), "ExplosionYoyo", b.side, b.links,
                {tuning.blastRadius, tuning.blastSteps, tuning.blastPush, tuning.blastHits});
  KnockBackParts push = addKnockBack(b.engine, kicker, b.side);
  behaviour.KnockBack = push.effector;
  behaviour.KnockBackTaille = push.area;
  behaviour.PowerAbility = "whoosh";
  behaviour.PowerAbilityExplosion = "boom";

  kicker.setActive(false);
  other.setActive(false);
  return {&kicker, &other};
}

}  // namespace qv

// The shoes: a heavy sneaker on each foot. They have no power hit; a kick lands through the hit
// resolver on each shoe, and a shoe standing still hurts no one.

#include "content/weapon_builders.h"
#include "content/weapon_parts.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "weapons/shoe_kick.h"

namespace qv {

namespace {

// The shoes' numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct ShoeTuning {
  float mass = 0.25f;
  float limit = 5;      // degrees the shoe turns on its shin
  float kickSpeed = 3;  // a shoe slower than this hurts no one; at 4 the shoes rarely hurt at all, at 2 a shoe
                        // knocked back by a blow kicked its attacker out of the fight
  HitTuning hits = weaponHits(11, "shoe");
};

constexpr Vec2 kSole{0.72f, 0.32f};
// The shoe's centre below the shin's centre: around the foot, a little forward.
constexpr Vec2 kOnShin{0.1f, -0.32f};
constexpr Color kSoleColour{0.95f, 0.95f, 0.95f, 1};

GameObject& shoe(Engine& engine, GameObject& root, const char* name, const char* shinName, FighterSide side,
                 const WeaponLinks& links, const ShoeTuning& tuning) {
  GameObject& sneaker = addWeaponObject(engine, root, name, side);
  GameObject* shin = root.findInChildren(shinName);
  // Held at the shin's centre, so the shoe sits kOnShin below it.
  Vec2 grip = Vec2{0, 0} - kOnShin;
  holdIn(sneaker, shin, grip, {tuning.mass, 0.5f, 1}, tuning.limit);
  sneaker.add<BoxCollider2D>(kSole);
  Shape upper = Shape::of(ShapeKind::RoundedRectangle);
  upper.cornerRadius = 0.1f;
  auto& body = sneaker.add<SpriteRenderer>(upper, Vec2{kSole.x - 0.08f, kSole.y},
                                           sideColour(side));
  body.offset = {-0.04f, 0.03f};
  body.setOrderInLayer(1);
  body.outline = {true, kOutlineDark, 0.03f};
  drawPiece(engine, sneaker, "Sole", {0, -kSole.y / 2 + 0.04f}, Shape::of(ShapeKind::Capsule), {kSole.x, 0.11f},
            kSoleColour, 2);
  drawPiece(engine, sneaker, "Lace", {0.02f, 0.04f}, Shape::of(ShapeKind::Rectangle), {0.2f, 0.06f}, kSoleColour, 2);
  auto& hits = sneaker.add<WeaponCollisionManager>();
  configureHits(hits, side, tuning.hits, links);
  auto& kick = sneaker.add<ShoeKick>();
  kick.hits = &hits;
  kick.damage = tuning.hits.damage;
  kick.kickSpeed = tuning.kickSpeed;
  sneaker.setActive(false);
  return sneaker;
}

}  // namespace

std::vector<GameObject*> buildShoe(const WeaponBuild& b) {
  ShoeTuning tuning;
  const FighterNames& names = b.names();
  return {&shoe(b.engine, b.root, b.name(0), names.shin1, b.side, b.links, tuning),
          &shoe(b.engine, b.root, b.name(1), names.shin2, b.side, b.links, tuning)};
}

}  // namespace qv

// Pieces the weapon builders share: a held body hinged to a hand, a whole held weapon object, drawn
// pieces, the charge meter and gas jet of the charge-meter weapons, the ready indicator, a thrown
// object in the side's pool, the permanent knock-back around a weapon, and a few shapes.
#pragma once

#include <vector>

#include "content/weapon_defs.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/scene/shape.h"

namespace qv {

class CircleCollider2D;
struct WeaponContext;
class LineRenderer;
class PointEffector2D;
class SpriteRenderer;

// The dark outline most weapons are drawn with.
inline constexpr Color kOutlineDark{0.15f, 0.15f, 0.18f, 1};

// The side's own colour on a weapon (a band, a shoe, a buckler): blue or red.
inline Color sideColour(FighterSide side) {
  return side == FighterSide::Blue ? Color{0.1f, 0.45f, 0.95f, 1} : Color{0.95f, 0.25f, 0.2f, 1};
}

// How a held weapon body moves.
struct HeldBody {
  float mass = 0.5f;
  float drag = 0.5f;
  float gravityScale = 1;
};

// A dynamic body on `weapon`, placed (at its own rotation) so that its local point `grip` sits on
// `hand`, and hinged there (no limits unless `limit` > 0). Without a hand the weapon only gets its body.
Rigidbody2D& holdIn(GameObject& weapon, GameObject* hand, Vec2 grip, const HeldBody& settings = {}, float limit = 0);

// The weapon's side (PlayerOneOrTwo and the ready colour's isBlue) and the two fight sticks it may read.
void takeSide(WeaponContext& weapon, FighterSide side, const WeaponLinks& links);

// A held weapon of one box collider.
struct HeldWeapon {
  Vec2 size;            // the collider's box
  Vec2 colliderOffset;  // where the box sits in the weapon's own space
  Vec2 grip;            // the hinge's anchor in the weapon's own space
  float mass = 0.5f;
  float drag = 0.5f;
  float cornerRadius = 0;
  float rotation = 0;  // the weapon's turn at the start, degrees
};

// Gives an existing weapon object its body, its box and the hinge to links.hand at the grip, placed so
// that the grip sits on the hand of the standing fighter.
Rigidbody2D& holdInHand(GameObject& weapon, const WeaponLinks& links, const HeldWeapon& held);

// A weapon object named `name` (see addWeaponObject) held as holdInHand says, turned by `held.rotation`.
GameObject& addHeldWeapon(Engine& engine, GameObject& root, const char* name, FighterSide side,
                          const WeaponLinks& links, const HeldWeapon& held);

// The weapon's behaviour W on `object`, on the build's side and reading its sticks.
template <class W>
W& addWeaponBehaviour(const WeaponBuild& build, GameObject& object) {
  W& weapon = object.add<W>();
  takeSide(weapon, build.side, build.links);
  return weapon;
}

// The common held weapon with a cooldown: the entry's object field `field`, held in the hand as `held`
// says, with its behaviour W on the side and its handling force `maniment`. The builder adds its looks
// and its own parts, places the ready indicator (readyIndicator; the behaviour paints it in the side's
// colour) and ends with finishWeapon.
template <class W>
struct HeldCooldownWeapon {
  GameObject& object;
  W& weapon;
};
template <class W>
HeldCooldownWeapon<W> addHeldCooldownWeapon(const WeaponBuild& build, const HeldWeapon& held, float maniment,
                                            int field = 0) {
  GameObject& object = addHeldWeapon(build.engine, build.root, build.name(field), build.side, build.links, held);
  W& weapon = addWeaponBehaviour<W>(build, object);
  weapon.maniment = maniment;
  return {object, weapon};
}

// The last step of a striking weapon object: its hit resolver with `hits`, then off until the loadout
// switches it on.
GameObject& finishWeapon(const WeaponBuild& build, GameObject& object, const HitTuning& hits);

// The look of a weapon object (or piece) itself: one filled shape in its order, outlined.
SpriteRenderer& drawOn(GameObject& object, Shape shape, Vec2 size, Color colour, int order, Color outline,
                       float outlineWidth = 0.03f);

// A drawn piece of a weapon: its own child object at `at` in the parent's space, with one filled shape.
GameObject& weaponPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                        Color color, int order = 1);
// The same, for a builder that goes on with the piece's sprite.
SpriteRenderer& drawPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                          Color color, int order = 1);

// The ready indicator: a small shape drawn white and recoloured by the weapon, tagged "arme" so that it
// counts as the weapon's own (a see-through owner keeps its weapon's colours). The plain one is a dot
// named "symboleUlt".
SpriteRenderer& readyIndicator(Engine& engine, GameObject& weapon, const char* name, Vec2 at, Shape shape, Vec2 size);
SpriteRenderer& readyIndicator(Engine& engine, GameObject& weapon, Vec2 at);

// The charge meter along a weapon: a line strip whose second point the weapon moves, in `ready` colour.
LineRenderer& chargeMeter(Engine& engine, GameObject& weapon, Vec2 at, Color ready);

// The jet shown while a charge-meter power hit runs, pointing down from `at`; inactive.
GameObject& gasJet(Engine& engine, GameObject& weapon, Vec2 at);

// The side's ready colour, as the meters and indicators show it.
Color sideReadyColor(FighterSide side);

// A weightless fast body for a part that flies straight on its own (a slice, a shock wave).
Rigidbody2D& addFlyingBody(GameObject& part, float mass);

// A free object thrown by a weapon, inactive: in the side's pool (at the top of the scene without
// one), tagged "arme", on the side's other weapon layer, with a fast dynamic body.
GameObject& addThrownObject(Engine& engine, const WeaponLinks& links, const char* name, FighterSide side, float mass);
// The same in `container` (a loose-part holder, or the pool), falling with `gravityScale`.
GameObject& addProjectile(Engine& engine, GameObject* container, const char* name, FighterSide side, float mass,
                          float gravityScale);

// A blast in `container`, inactive: a kinematic circle on the side's weapon layer that grows one unit
// of scale a step from `radius` (explosion), with its flash (BlastEffecter), its push ring on the other
// side's body, its hit resolver and its own timer.
struct BlastTuning {
  float radius = 0.15f;
  int steps = 10;
  float push = 800;
  HitTuning hits{0.036f, 5, 15, 13, 17};
};
GameObject& addBlast(Engine& engine, GameObject* container, const char* name, FighterSide side,
                     const WeaponLinks& links, const BlastTuning& tuning);

// A projectile of a pool: the projectile body (see addProjectile) with its hit resolver and a life
// timer, so one that hits nothing or leaves the arena comes back to its pool after `life` steps.
GameObject& addPooledShot(Engine& engine, GameObject* container, const char* name, FighterSide side,
                          const WeaponLinks& links, float mass, float gravityScale, const HitTuning& hits, int life);

// A bullet of a pool: a small dark round shot with `ball`, leaving `puff` where it ends, flying straight.
GameObject& addBullet(Engine& engine, GameObject* container, const char* name, FighterSide side,
                      const WeaponLinks& links, const HitTuning& hits, GameObject* puff, float radius = 0.08f);

// A small grey puff in `container` that a projectile leaves where it ends; it fades on its own timer.
GameObject& addImpactPuff(Engine& engine, GameObject* container, const char* name, float size = 0.5f);

// The child "KnockBack" of a weapon: a trigger circle on the weapon's layer with a point effector that
// pushes the other side's body parts only. The weapon's behaviour sets its force and radius on start.
struct KnockBackParts {
  PointEffector2D* effector;
  CircleCollider2D* area;
};
KnockBackParts addKnockBack(Engine& engine, GameObject& weapon, FighterSide side);

// The child "YOYO" of a weapon: light streaks left behind it, which the weapon turns to the side's
// colour while it is ready (the boot, the yo-yo, the whip).
GameObject& addReadyTrail(Engine& engine, GameObject& weapon, bool blue);

// A ball on a string (the yo-yo, the whip's tip): the entry's field 0 as a small round body `drop`
// below the weapon hand, tied to it by a rope of at most `length`, on the side's other weapon layer so
// that it meets the ground instead of hanging through it. The builder draws it.
struct TetheredBall {
  float mass, radius, length, drop;
};
GameObject& addTetheredBall(const WeaponBuild& build, const TetheredBall& ball);

// A block that rises where a power hit puts it (Montagne) in `container`, inactive: a unit shape with
// its box collider, centred at `centre` from its origin so that it grows out of that origin (a rock up
// from its foot, a piston out from its end), standing for `life` steps. No body: it is part of the
// ground while it stands.
struct RisingBlock {
  const char* tag = "sol";
  int layer = 0;
  Vec2 centre{0, 0.2f};
  float Maxtaille = 0.5f, rationTaille = 2, rationGrossi = 6;  // full size 3, twice as tall as wide
  int life = 240;
};
GameObject& addRisingBlock(Engine& engine, GameObject* container, const char* name, const RisingBlock& block,
                           Shape look, Color colour);
// The rock of the axe and the pickaxe: a grey crag twice as tall as wide, quiet as it rises.
GameObject& addRisingRock(Engine& engine, GameObject* container, const char* name, int life);

// A light piece worn on the fighter's head (a helmet, a hat) as the weapon's second object: the entry's
// field `field`, hinged to the head almost stiffly, with a small dome collider on top of the head and
// its hit resolver, so a head-butt lands. The builder draws it.
GameObject& addHeadgear(const WeaponBuild& build, int field, const HitTuning& hits);

// A convex or concave outline in the unit box.
Shape polygonShape(std::vector<Vec2> points);
// A crescent in the unit box, bulging towards +y with its tips at the bottom corners: a slash or a wave.
Shape crescentShape();

}  // namespace qv

// What the weapon builders share: the held weapon object with its body, collider and hinge to the
// hand, the drawn pieces that make a weapon read as itself, and the permanent knock-back around a weapon.
#pragma once

#include <vector>

#include "content/weapon_defs.h"
#include "engine/math.h"
#include "engine/scene/shape.h"

namespace qv {

class CircleCollider2D;
class PointEffector2D;
class SpriteRenderer;

struct HeldBody {
  Vec2 size;            // the collider's box
  Vec2 colliderOffset;  // where the box sits in the weapon's own space
  Vec2 grip;            // the hinge's anchor in the weapon's own space
  float mass = 0.5f;
  float drag = 0.5f;
  float cornerRadius = 0;
  float rotation = 0;  // the weapon's turn at the start, degrees
};

// A weapon object named `name` (see addWeaponObject) with a dynamic body, its box and a hinge to
// links.hand at the grip, placed so that the grip sits on the hand of the standing fighter.
GameObject& addHeldWeapon(Engine& engine, GameObject& root, const char* name, FighterSide side,
                          const WeaponLinks& links, const HeldBody& held);

// A drawn piece of a weapon, a child at `at` in the parent's space.
SpriteRenderer& addWeaponPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                               Color color, int order);

// The child "KnockBack" of a weapon: a trigger circle on the weapon's layer with a point effector that
// pushes the other side's body parts only. The weapon's behaviour sets its force and radius on start.
struct KnockBackParts {
  PointEffector2D* effector;
  CircleCollider2D* area;
};
KnockBackParts addKnockBack(Engine& engine, GameObject& weapon, FighterSide side);

// A convex or concave outline in the unit box.
Shape polygonShape(std::vector<Vec2> points);
// A crescent in the unit box, bulging towards +y with its tips at the bottom corners: a slash or a wave.
Shape crescentShape();

}  // namespace qv

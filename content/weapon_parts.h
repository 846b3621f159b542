// Pieces the weapon builders share: a held body hinged to a hand, a drawn piece, a ready indicator,
// and a thrown object in the side's pool.
#pragma once

#include "content/weapon_defs.h"
#include "engine/math.h"
#include "engine/scene/shape.h"

namespace qv {

class SpriteRenderer;

// How a held weapon body moves.
struct HeldBody {
  float mass = 0.5f;
  float drag = 0.5f;
  float gravityScale = 1;
};

// A dynamic body on `weapon`, placed so that its local point `grip` sits on `hand` and hinged there
// (no limits unless `limit` > 0). Without a hand the weapon is only given its body.
Rigidbody2D& holdIn(GameObject& weapon, GameObject* hand, Vec2 grip, const HeldBody& settings = {}, float limit = 0);

// A drawn piece of a weapon: its own child object with one filled shape.
SpriteRenderer& drawPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                          Color color, int order = 1);

// The ready indicator: a small shape drawn white, recoloured by the weapon.
SpriteRenderer& readyIndicator(Engine& engine, GameObject& weapon, const char* name, Vec2 at, Shape shape, Vec2 size);

// A free object thrown by a weapon, inactive: in the side's pool (at the top of the scene without
// one), tagged "arme", on the side's other weapon layer, with a fast dynamic body.
GameObject& addThrownObject(Engine& engine, const WeaponLinks& links, const char* name, FighterSide side, float mass);

// A polygon shape from points in a 1 x 1 box.
Shape polygonShape(std::initializer_list<Vec2> points);

}  // namespace qv

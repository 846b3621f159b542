// Pieces several weapon builders make the same way: a drawn part, a body hinged to the hand, the
// charge meter and the gas jet of the charge-meter weapons, and the ready indicator of the cooldown
// weapons.
#pragma once

#include "content/weapon_defs.h"
#include "engine/math.h"
#include "engine/scene/shape.h"

namespace qv {

class LineRenderer;
class SpriteRenderer;

// A child of `parent` drawn as `shape`, at `at` in its parent's axes.
GameObject& weaponPiece(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                        Color color, int order);

struct HeldBody {
  float mass = 0.5f;
  float drag = 0.5f;
  Vec2 box;   // the collider, centred on the object
  Vec2 grip;  // where the hand holds it, in the object's axes
};

// Places `weapon` so that its grip is on the fighter's weapon hand, and gives it a body, a box collider
// and the hinge to the hand.
Rigidbody2D& holdInHand(GameObject& weapon, const WeaponLinks& links, const HeldBody& held);

// The charge meter along a weapon: a line strip whose second point the weapon moves, in `ready` colour.
LineRenderer& chargeMeter(Engine& engine, GameObject& weapon, Vec2 at, Color ready);

// The jet shown while a charge-meter power hit runs, pointing down from `at`; inactive.
GameObject& gasJet(Engine& engine, GameObject& weapon, Vec2 at);

// A small white dot the weapon recolours: the side's ready colour while its power hit is ready.
SpriteRenderer& readyIndicator(Engine& engine, GameObject& weapon, Vec2 at);

// The side's ready colour, as the meters and indicators show it.
Color sideReadyColor(FighterSide side);

}  // namespace qv

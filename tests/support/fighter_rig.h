// Pieces of a fighter for rigs that build only what a test needs: the root by side, body parts tagged
// and on their side's body layer, and weapon objects tagged "arme" on their side's weapon layer.
#pragma once

#include "content/fighter_template.h"
#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv::test {

inline bool isRed(FighterSide side) { return side == FighterSide::Red; }

// "Perso" or "Perso 2".
inline GameObject& addFighterRoot(Engine& engine, FighterSide side) {
  return engine.create(isRed(side) ? "Perso 2" : "Perso");
}

// A part of the fighter `fighter` (or loose, when null); an empty tag leaves it untagged.
inline GameObject& addBodyPart(Engine& engine, GameObject* fighter, const char* name, FighterSide side,
                               const char* tag = "") {
  GameObject& part = engine.create(name, fighter);
  if (*tag) part.setTag(tag);
  part.setLayer(layer::body(isRed(side)));
  return part;
}

// A small floating dynamic part, for contacts handed in directly.
inline Rigidbody2D& addFloatingBody(GameObject& part, Vec2 at) {
  part.setPosition({at, 0});
  auto& body = part.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 1, 0, 0, 0});
  part.add<CircleCollider2D>(0.1f);
  return body;
}

inline GameObject& addWeaponPart(Engine& engine, GameObject* fighter, const char* name, FighterSide side) {
  GameObject& weapon = engine.create(name, fighter);
  weapon.setTag("arme");
  weapon.setLayer(layer::weapon(isRed(side)));
  return weapon;
}

}  // namespace qv::test

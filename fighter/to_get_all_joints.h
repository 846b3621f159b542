// On a fighter's root: paints its body, picks an enemy's look, and can make the whole ragdoll go
// limp (joints and colliders off, so the parts drop through the ground).
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;

class ToGetAllJoints : public Behaviour {
 public:
  // The enemy-look colours, by skin index.
  static const Color kSkinColors[15];

  const char* typeName() const override { return "ToGetAllJoints"; }
  void onEnable() override;

  // Table colour `player1Skin` (0..14; any other index keeps the current one) on every body sprite.
  void clrChange(int player1Skin);
  // Shows enemy look `num` alone.
  void SkinEnemiesChange(int num);
  void forGetJoints();
  // Gives every body sprite `color`.
  void paintBody(Color color);

  std::vector<Ref<HingeJoint2D>> hingeJoints;
  std::vector<Ref<BoxCollider2D>> boxcollider;
  std::vector<Ref<Rigidbody2D>> rigidBody;
  std::vector<Ref<CircleCollider2D>> circlecollider;
  // Components that take a colour (sprites).
  std::vector<Ref<Component>> bodySprite;
  Color skinColor2{1, 1, 1, 1};
  std::vector<Ref<GameObject>> skinsOfEnemies;
};

}  // namespace qv

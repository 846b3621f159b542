// A small jointed fighter (torso, thigh and shin hinged in a column, a foot with its Pied) floating
// above a static ground slab, for the transfers and effects that move or stiffen a whole fighter.
#pragma once

#include <algorithm>

#include "core/layers.h"
#include "engine/physics/physics_world.h"
#include "fighter/pied.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"

namespace qv::test {

struct TransferRig {
  GameObject* root = nullptr;
  GameObject* torso = nullptr;
  GameObject* thigh = nullptr;
  GameObject* shin = nullptr;
  GameObject* ground = nullptr;
  Match m;

  static constexpr float kGroundTop = 0;

  explicit TransferRig(FighterSide side = FighterSide::Blue, Vec2 at = {0, 3})
      : m([this, side, at](Engine& e, GameManager&) {
          e.physics().setGravity({0, 0});
          root = &addFighterRoot(e, side);
          torso = &part(e, side, "Corps", at + Vec2{0, 1.2f}, {0.5f, 1.0f}, nullptr);
          thigh = &part(e, side, "Jambe", at + Vec2{0, 0.3f}, {0.2f, 0.8f}, torso);
          shin = &part(e, side, "Tibia", at + Vec2{0, -0.5f}, {0.2f, 0.8f}, thigh);
          shin->add<Pied>().haut = true;
          ground = &e.create("Sol");
          ground->setTag("sol");
          ground->setLayer(layer::kGround);
          ground->setPosition({0, kGroundTop - 1, 0});
          ground->add<BoxCollider2D>(Vec2{40, 2});
        }) {}

  // A body part hinged at its top to `above` (none for the torso).
  GameObject& part(Engine& e, FighterSide side, const char* name, Vec2 at, Vec2 size, GameObject* above) {
    GameObject& p = addBodyPart(e, root, name, side, "membre");
    p.setPosition({at, 0});
    p.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 1, 0, 0, 0});
    p.add<BoxCollider2D>(size);
    if (above) p.add<HingeJoint2D>(above->body(), Vec2{0, size.y / 2});
    return p;
  }

  // The widest gap between the two ends of a hinge: the thigh's top to the torso's bottom, the shin's
  // top to the thigh's bottom.
  float hingeGap() const {
    float upper = (thigh->transformPoint({0, 0.4f}) - torso->transformPoint({0, -0.5f})).length();
    float lower = (shin->transformPoint({0, 0.4f}) - thigh->transformPoint({0, -0.4f})).length();
    return std::max(upper, lower);
  }
  // The lowest point of the fighter's shapes.
  float lowest() const { return shin->position().y - 0.4f; }
  // Where the thigh and shin sit from the torso: unchanged when the fighter moved whole.
  Vec2 thighFromTorso() const { return thigh->position().xy() - torso->position().xy(); }
  Vec2 shinFromTorso() const { return shin->position().xy() - torso->position().xy(); }
};

}  // namespace qv::test

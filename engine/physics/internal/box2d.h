// The solver's side of the physics components and world: Box2D's bodies, fixtures, joints and world
// behind them. Only the engine's own physics (and the state hash) include this; game code never sees
// a Box2D type.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace qv {

struct Rigidbody2D::Native {
  b2Body* body = nullptr;  // made at the first activation
};

struct Collider2D::Native {
  b2Body* staticBody = nullptr;  // for colliders without a body
  std::vector<b2Fixture*> fixtures;
  b2Body* target = nullptr;      // the body shapes go on while they are built
};

struct Joint2D::Native {
  b2Joint* joint = nullptr;
};

struct PhysicsWorld::Native {
  explicit Native(PhysicsWorld& owner);
  b2Body* createStaticBody(Vec2 position, float degrees);
  // Destroys a body and forgets the events of its fixtures.
  void destroyBody(b2Body* body);
  // A fixture about to be destroyed: its events die with it.
  void forgetFixture(b2Fixture* fixture);

  PhysicsWorld& owner;
  b2World world;
};

}  // namespace qv

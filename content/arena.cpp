#include "content/arena.h"

#include "content/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

namespace {
// Drops to the kill zone at both ends, well inside the walls at +-45.
constexpr float kWidth = 70;
constexpr float kDepth = 4;
}  // namespace

Template flatArena(WorldTuning tuning) {
  return [tuning](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = engine.create("Arena 00", parent);
    GameObject& ground = engine.create("Ground", &arena);
    ground.setTag("sol");
    ground.setLayer(layer::kGround);
    ground.setLocalPosition({0, -kDepth / 2, 0.5f});
    ground.add<BoxCollider2D>(Vec2{kWidth, kDepth}).setFriction(tuning.groundFriction);
    ground.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{kWidth, kDepth}, Color{0.36f, 0.27f, 0.2f, 1})
        .setOrderInLayer(kGroundFaceOrder);
    // A strip of grass along the top edge.
    GameObject& grass = engine.create("Grass", &ground);
    grass.setLocalPosition({0, kDepth / 2 - 0.15f, -0.01f});
    grass.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{kWidth, 0.3f}, Color{0.3f, 0.62f, 0.25f, 1})
        .setOrderInLayer(kGroundFaceOrder + 1);
    return arena;
  };
}

}  // namespace qv

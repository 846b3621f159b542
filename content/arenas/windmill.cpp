/*
 * Builds a narrow ground under a long bar that hangs by its middle from a mast 8 high and is
 * turned by roundGo. The hub is a child of the bar, so it moves with it.
 */
#include "content/arenas/arenas.h"

#include "core/layers.h"
#include "core/round_go.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

namespace {
constexpr float kHubHeight = 8;
constexpr float kBarThickness = 0.7f;
}  // namespace

Template windmillArena(ArenaStyle style, float width, float barLength, float turnSpeed) {
  return [style, width, barLength, turnSpeed](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    groundBlock(engine, arena, "Ground", -width / 2, width / 2, 0, style.look);
    // The mast, drawn behind, and the hub.
    decor(engine, arena, "Mast", {0, kHubHeight / 2}, {0.8f, kHubHeight}, style.look.ground, 2);
    GameObject& bar = engine.create("Windmill Bar", &arena);
    bar.setTag("sol");
    bar.setLayer(layer::kGround);
    bar.setLocalPosition({0, kHubHeight, 0.3f});
    // Kinematic, so the bar neither falls nor gives way when it meets a fighter.
    bar.add<Rigidbody2D>().setType(BodyType::Kinematic);
    // Upright, a bar 14 long reaches down to y 1; at 16 it would touch the ground.
    bar.add<BoxCollider2D>(Vec2{barLength, kBarThickness});
    bar.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{barLength, kBarThickness},
                            Color{0.55f, 0.35f, 0.2f, 1});
    // decor makes a rectangle, so its shape is swapped for a circle afterwards. The empty position
    // centres the hub on the bar.
    decor(engine, bar, "Hub", {}, {1.3f, 1.3f}, Color{0.3f, 0.3f, 0.32f, 1}, -0.01f)
        .get<SpriteRenderer>()->shape = Shape::of(ShapeKind::Circle);
    bar.add<roundGo>().turnSpeed = turnSpeed;
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv

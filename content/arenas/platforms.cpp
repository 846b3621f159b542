#include "content/arenas/arenas.h"

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "modes/movible_object.h"

namespace qv {

namespace {

constexpr float kPlatformWidth = 6;
constexpr float kThickness = 0.8f;

GameObject& platform(Engine& engine, GameObject& arena, Vec2 at, const ArenaLook& look) {
  GameObject& p = groundBlock(engine, arena, "Platform", at.x - kPlatformWidth / 2, at.x + kPlatformWidth / 2, at.y,
                              look, kThickness);
  return p;
}

}  // namespace

Template platformsArena(ArenaStyle style, float width, int platforms) {
  return [style, width, platforms](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    groundBlock(engine, arena, "Ground", -width / 2, width / 2, 0, style.look);
    // Floating platforms beyond the ground's ends and above it, in pairs either side.
    const Vec2 places[] = {{-width / 2 - 5, 3.5f}, {width / 2 + 5, 3.5f}, {-4, 7}, {4, 7}};
    for (int i = 0; i < platforms && i < 4; ++i) platform(engine, arena, places[i], style.look);
    // The lift rises and sinks over the drop on the left.
    GameObject& lift = platform(engine, arena, {-width / 2 - 12, -1}, style.look);
    lift.setName("Lift");
    auto& body = lift.add<Rigidbody2D>();
    body.setType(BodyType::Kinematic);
    lift.add<MovibleObject>();
    for (float x : {-8.0f, 0.0f, 8.0f}) anchorRing(engine, arena, {x, 12});
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv

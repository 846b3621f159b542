/*
 * Builds a short ground with floating platforms, a lift and anchor rings, and supplies the moving
 * platform behind the lift. The helpers stack up: floatingPlatform is a thin ground block,
 * movingPlatform gives it a kinematic body and a MovibleObject, and lift fixes the speeds and
 * times.
 */
#include "content/arenas/arenas.h"

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "modes/movible_object.h"

namespace qv {

namespace {
constexpr int kLiftPause = 60;
}  // namespace

GameObject& floatingPlatform(Engine& engine, GameObject& arena, Vec2 at, const ArenaLook& look) {
  return groundBlock(engine, arena, "Platform", at.x - kPlatformWidth / 2, at.x + kPlatformWidth / 2, at.y, look,
                     kPlatformThickness);
}

GameObject& movingPlatform(Engine& engine, GameObject& arena, const char* name, Vec2 at, const ArenaLook& look,
                           Vec2 out, Vec2 back, int steps, int pause) {
  GameObject& p = floatingPlatform(engine, arena, at, look);
  p.setName(name);
  // Kinematic, so neither gravity nor the fighters standing on it push it down.
  p.add<Rigidbody2D>().setType(BodyType::Kinematic);
  auto& moves = p.add<MovibleObject>();
  moves.Moove1 = out;
  moves.Moove2 = back;
  // Both legs last equally long, so `back` must be the opposite of `out` or the platform drifts
  // further each round.
  moves.time1Max = moves.time2Max = steps;
  moves.timePauseMax = pause;
  return p;
}

GameObject& lift(Engine& engine, GameObject& arena, Vec2 at, const ArenaLook& look) {
  // The rise is 3 * 120 * 0.02 = 7.2, so a lift placed at y -1 climbs to 6.2.
  return movingPlatform(engine, arena, "Lift", at, look, {0, kLiftSpeed}, {0, -kLiftSpeed}, kLiftSteps, kLiftPause);
}

Template platformsArena(ArenaStyle style, float width, int platforms) {
  return [style, width, platforms](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    groundBlock(engine, arena, "Ground", -width / 2, width / 2, 0, style.look);
    // Floating platforms beyond the ground's ends and above it, in pairs either side.
    const Vec2 places[] = {{-width / 2 - 5, 3.5f}, {width / 2 + 5, 3.5f}, {-4, 7}, {4, 7}};
    // The bound of 4 keeps a larger count inside `places`.
    for (int i = 0; i < platforms && i < 4; ++i) floatingPlatform(engine, arena, places[i], style.look);
    // The lift rises and sinks over the drop on the left.
    lift(engine, arena, {-width / 2 - 12, -1}, style.look);
    for (float x : {-8.0f, 0.0f, 8.0f}) anchorRing(engine, arena, {x, 12});
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv

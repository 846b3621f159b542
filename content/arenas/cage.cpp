/*
 * Builds a closed box out of ground blocks, with hills behind it and no abyss below.
 */
#include "content/arenas/arenas.h"

#include "engine/object.h"

namespace qv {

Template cageArena(ArenaStyle style, float width, float height) {
  return [style, width, height](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    constexpr float kWall = 2;
    float half = width / 2;
    // With width 30 the floor runs from -17 to 17, passing under both walls, so the corners leave
    // no gap.
    groundBlock(engine, arena, "Floor", -half - kWall, half + kWall, 0, style.look, 4);
    GameObject& ceiling = groundBlock(engine, arena, "Ceiling", -half - kWall, half + kWall, height + kWall, style.look, kWall);
    // groundBlock tags its blocks "sol"; the ceiling and the walls are retagged, so only the floor
    // keeps that tag.
    ceiling.setTag("mur");
    for (float side : {-1.0f, 1.0f}) {
      GameObject& wall = groundBlock(engine, arena, "Wall", side * half - (side < 0 ? kWall : 0),
                                     side * half + (side > 0 ? kWall : 0), height, style.look, height);
      wall.setTag("mur");
    }
    // Bars across the back.
    for (int i = -6; i <= 6; ++i) decor(engine, arena, "Bar", {i * width / 13, height / 2}, {0.15f, height}, style.look.top, 3);
    addParallax(engine, arena, style.look, style.seed);
    return arena;
  };
}

}  // namespace qv

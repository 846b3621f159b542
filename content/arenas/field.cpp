/*
 * Builds the plainest arena: one ground block centred on x 0 with its top at y 0, hills behind and
 * the abyss below.
 */
#include "content/arenas/arenas.h"

namespace qv {

Template fieldArena(ArenaStyle style, float width) {
  return [style, width](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    groundBlock(engine, arena, "Ground", -width / 2, width / 2, 0, style.look);
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv

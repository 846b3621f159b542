#include "content/arenas/arenas.h"

namespace qv {

Template gapArena(ArenaStyle style, float width, float gap) {
  return [style, width, gap](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    float inner = gap / 2;
    groundBlock(engine, arena, "Left Plateau", -inner - width, -inner, 0, style.look, 14);
    groundBlock(engine, arena, "Right Plateau", inner, inner + width, 0, style.look, 14);
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv

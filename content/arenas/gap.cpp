#include "content/arenas/arenas.h"

namespace qv {

namespace {
// The plateaus are shallow: a fighter gone over a pit's edge finds no wall below it to hang on with
// its weapon, and falls.
constexpr float kPlateauDepth = 3;
}  // namespace

Template gapArena(ArenaStyle style, std::vector<GroundSpan> plateaus, bool padsAtThePits) {
  return [style, plateaus, padsAtThePits](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    for (const GroundSpan& p : plateaus) groundBlock(engine, arena, "Plateau", p.left, p.right, 0, style.look, kPlateauDepth);
    // Pads at the pits' edges throw up a fighter who fights from there.
    if (padsAtThePits)
      for (size_t i = 0; i + 1 < plateaus.size(); ++i) {
        jumpPad(engine, &arena, plateaus[i].right - 1, 0);
        jumpPad(engine, &arena, plateaus[i + 1].left + 1, 0);
      }
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv

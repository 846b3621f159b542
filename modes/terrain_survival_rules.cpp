#include "modes/terrain_survival_rules.h"

#include "core/arena_table.h"
#include "core/game_manager.h"
#include "engine/object.h"
#include "match/game_begin_manager.h"
#include "modes/all_modes.h"

namespace qv {

void TerrainSurvivalRules::setUpSides(GameBeginManager& setup, const GameManager& gm) const {
  OnePlayerRules::setUpSides(setup, gm);
  setup.TotalMap = 0;
  setup.minMap = maps::kSurvival;
  if (redJoinsBlue()) {
    setup.TwoPLayer = setup.engine().find("Perso 2");
    moveRedToBlueSide(setup.engine());
  } else if (GameObject* red = setup.engine().find("Perso 2")) {
    red->setActive(false);
  }
}

bool TerrainSurvivalRules::layOwnGround(GameBeginManager& setup) const {
  // A random draw may still give an arena; only the survival map number lays the terrain.
  if (setup.RandomMap != maps::kSurvival) return false;
  setUpSurvivalTerrain(setup);
  return true;
}

const ModeRules& terrainSurvivalRules() {
  static const TerrainSurvivalRules rules;
  return rules;
}

}  // namespace qv

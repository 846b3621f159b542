// Survival on generated terrain: the player's fighter alone against waves of enemies, scored by
// knockdowns; the fight ends with the player's life, never as a duel.
#pragma once

#include "modes/mode_setup.h"

namespace qv {

class TerrainSurvivalRules : public OnePlayerRules {
 public:
  TerrainSurvivalRules() : TerrainSurvivalRules(Mode::TerrainSurvival, "terrain survival", "SURVIVAL") {}
  Mode modeAfterHome() const override { return Mode::Duel; }
  bool onSurvivalTerrain() const override { return true; }
  void setUpSides(GameBeginManager& setup, const GameManager& gm) const override;
  bool layOwnGround(GameBeginManager& setup) const override;
  bool endsAsDuel() const override { return false; }
  bool onlyFallsEnd(bool) const override { return false; }
  CameraStyle cameraStyle() const override { return CameraStyle::FollowPlayer; }

 protected:
  TerrainSurvivalRules(Mode mode, const char* name, const char* menuTitle) : OnePlayerRules(mode, name, menuTitle) {}
};

}  // namespace qv

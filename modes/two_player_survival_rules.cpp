// Terrain survival with a second player: the Red fighter joins Blue's side against the enemies, and
// the camera keeps both players in view.
#include "modes/all_modes.h"
#include "modes/terrain_survival_rules.h"

namespace qv {

namespace {
class TwoPlayerSurvivalRules final : public TerrainSurvivalRules {
 public:
  TwoPlayerSurvivalRules()
      : TerrainSurvivalRules(Mode::TwoPlayerTerrainSurvival, "two-player terrain survival", "SURVIVAL 2P") {}
  Mode modeAfterHome() const override { return Mode::TwoPlayerDuel; }
  int humanPlayers() const override { return 2; }
  bool redJoinsBlue() const override { return true; }
  // The two share one end: the lose panel, without the duel's message.
  bool showsEndMessageOnLoss() const override { return false; }
  CameraStyle cameraStyle() const override { return CameraStyle::BothPlayersAhead; }
};
}  // namespace

const ModeRules& twoPlayerSurvivalRules() {
  static const TwoPlayerSurvivalRules rules;
  return rules;
}

}  // namespace qv

// Kill-count survival on a random campaign map: enemies come one after the other, each knockout is
// counted and brings the next, and the lose panel shows the count. The map's end line is off and the
// Red duellist stays out, as in the campaign.
#include "core/arena_table.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "match/game_begin_manager.h"
#include "modes/all_modes.h"
#include "modes/campaign_rules.h"
#include "modes/mode_setup.h"

namespace qv {

namespace {

// The campaign's spawner answers "SpawnEnemies", whichever map carries it.
void spawnNextEnemy(Engine& engine) {
  for (Behaviour* b : engine.findBehaviours<Behaviour>())
    if (b->hasMethod("SpawnEnemies")) {
      b->call("SpawnEnemies");
      return;
    }
}

class KillCountRules final : public OnePlayerRules {
 public:
  KillCountRules() : OnePlayerRules(Mode::KillCountSurvival, "kill-count survival", "KILLS") {}

  void setUpSides(GameBeginManager& setup, const GameManager& gm) const override {
    OnePlayerRules::setUpSides(setup, gm);
    removeRedDuellist(setup);
  }
  bool layOwnGround(GameBeginManager& setup) const override {
    if (setup.BarreGauche) setup.BarreGauche->setActive(true);
    return true;
  }

  bool placeMap(GameBeginManager& setup, const GameManager&) const override {
    std::span<const ArenaDef> maps = campaignArenas();
    if (maps.empty()) {
      // Without the campaign's maps it is played on the duel's arena: fighters need ground.
      logWarning("GameBeginManager: kill-count survival asked for, but no campaign maps are registered; "
                 "playing on the arena");
      return false;
    }
    int pick = gameRandom().range(0, static_cast<int>(maps.size()));
    setup.placeArenaRow(maps[static_cast<size_t>(pick)]);
    return true;
  }

  void enemyKnockedOut(Engine& engine) const override {
    ++GameManager::countkills;
    spawnNextEnemy(engine);
  }
  // The count goes on past the player's falls: the fall itself ends the run.
  bool fallEmptiesPlayerLife() const override { return false; }
  bool onlyFallsEnd(bool) const override { return false; }
  bool endsAsDuel() const override { return false; }
  bool losePanelShowsKills() const override { return true; }
  bool countsKills() const override { return true; }
  bool showsGoHint() const override { return false; }
  FightEvents fightEvents() const override { return FightEvents::KillCount; }
  CameraStyle cameraStyle() const override { return CameraStyle::FollowPlayer; }
};

}  // namespace

const ModeRules& killCountRules() {
  static const KillCountRules rules;
  return rules;
}

}  // namespace qv

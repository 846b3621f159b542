// Kill-count survival on a random campaign map: enemies come one after the other, each knockout is
// counted and brings the next, and the lose panel shows the count. The spawner itself comes with the
// campaign; until then the next enemy is whatever behaviour answers "SpawnEnemies".
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "match/game_begin_manager.h"
#include "modes/all_modes.h"
#include "modes/mode_setup.h"

namespace qv {

namespace {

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

  bool placeMap(GameBeginManager& setup, const GameManager&) const override {
    if (setup.CampaignMaps.empty()) {
      // Without the campaign's maps it is played on the duel's arena: fighters need ground.
      logWarning("GameBeginManager: kill-count survival asked for, but this scene has no campaign maps; "
                 "playing on the arena");
      return false;
    }
    int pick = gameRandom().range(0, static_cast<int>(setup.CampaignMaps.size()));
    setup.spawnedArena = &setup.engine().spawn(setup.CampaignMaps[static_cast<size_t>(pick)]);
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
  bool showsGoHint() const override { return false; }
  FightEvents fightEvents() const override { return FightEvents::KillCount; }
};

}  // namespace

const ModeRules& killCountRules() {
  static const KillCountRules rules;
  return rules;
}

}  // namespace qv

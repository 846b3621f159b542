/*
 * Sets a campaign fight up on the one-player rules: the duellist named "Perso 2" is taken out and
 * the level's own map is laid. The steps share no state here; each works on the set-up object it
 * is handed. placeMap's answer tells whether a map was laid, and false leaves the fight on the
 * ordinary arena.
 */
#include "modes/campaign_rules.h"

#include "core/arena_table.h"
#include "core/campaign_levels.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "core/life_bar.h"
#include "engine/object.h"
#include "fighter/hit_resolution.h"
#include "match/game_begin_manager.h"
#include "modes/all_modes.h"

namespace qv {

void removeRedDuellist(GameBeginManager& setup) {
  // With no such object there is nothing to detach or hide, so the set-up goes on unchanged.
  GameObject* red = setup.engine().find("Perso 2");
  if (!red) return;
  // The player's blows no longer take from the duellist's bar: only the enemy struck loses life.
  if (LifeBar* redLife = lifeBarOf(red))
    for (WeaponCollisionManager* hits : setup.engine().findBehaviours<WeaponCollisionManager>(true))
      if (hits->AutreJoueur.get() == redLife) hits->AutreJoueur = nullptr;
  red->setActive(false);
}

void CampaignRules::setUpSides(GameBeginManager& setup, const GameManager& gm) const {
  // The inherited step still has to run, since it removes the stick a lone player does not use.
  OnePlayerRules::setUpSides(setup, gm);
  removeRedDuellist(setup);
}

bool CampaignRules::layOwnGround(GameBeginManager& setup) const {
  if (setup.BarreGauche) setup.BarreGauche->setActive(true);
  return true;
}

bool CampaignRules::placeMap(GameBeginManager& setup, const GameManager&) const {
  int level = campaign::levelPlayed();
  const ArenaDef* row = campaignArenaFor(level);
  if (!row) {
    logWarning("campaign: level " + std::to_string(level) + " has no map; playing on the arena");
    return false;
  }
  setup.placeArenaRow(*row);
  return true;
}

const ModeRules& campaignRules() {
  static const CampaignRules rules;
  return rules;
}

}  // namespace qv

/*
 * Fills the lower layers' tables in one call, handing over the authored arenas and campaign maps,
 * and weaponHasBuilder itself, uncalled.
 */
#include "content/game_tables.h"

#include "content/arenas/arenas.h"
#include "content/campaign_course.h"
#include "content/weapon_defs.h"
#include "core/arena_table.h"
#include "core/loadout.h"
#include "modes/all_modes.h"

namespace qv {

void registerGameTables() {
  registerModes();
  registerArenaTable(authoredArenas());
  registerCampaignArenas(authoredCampaignMaps());
  registerWeaponTable(weaponHasBuilder);
}

}  // namespace qv

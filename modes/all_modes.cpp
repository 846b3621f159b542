/*
 * Passes the rules objects by address from one list; a new mode must be added to it.
 */
#include "modes/all_modes.h"

namespace qv {

void registerModes() {
  for (const ModeRules* rules : {&duelRules(), &twoPlayerRules(), &onlineRules(), &terrainSurvivalRules(),
                                 &twoPlayerSurvivalRules(), &killCountRules(), &campaignRules(), &coopCampaignRules()})
    registerModeRules(*rules);
}

}  // namespace qv

// The campaign: numbered levels on their own maps, the player running to the end line while enemies
// come. The levels are still to come; until then a campaign fight is set up and ends as a duel on the
// arena, which is what the menu's campaign entries play today.
#pragma once

#include "modes/mode_setup.h"

namespace qv {

class CampaignRules : public OnePlayerRules {
 public:
  CampaignRules() : OnePlayerRules(Mode::Campaign, "campaign", "CAMPAIGN") {}
  // Life always counts: a level is lost with the player's life, life bars or not.
  bool onlyFallsEnd(bool) const override { return false; }
  FightEvents fightEvents() const override { return FightEvents::Level; }
  // TODO(campaign): the chosen level's map (CampaignMaps[LevelselNum - 1]) once levels can be chosen.

 protected:
  CampaignRules(Mode mode, const char* name, const char* menuTitle) : OnePlayerRules(mode, name, menuTitle) {}
};

}  // namespace qv

// The campaign: numbered levels on their own courses, the player running to the end line while enemies
// come. The Red duellist stays out of it: the level's enemies are the opposition. A level is lost with
// the player's life or a fall, and then starts again by itself.
#pragma once

#include "modes/mode_setup.h"

namespace qv {

class CampaignRules : public OnePlayerRules {
 public:
  CampaignRules() : OnePlayerRules(Mode::Campaign, "campaign", "CAMPAIGN") {}
  void setUpSides(GameBeginManager& setup, const GameManager& gm) const override;
  // Only the player's own bar: there is no score to keep.
  bool layOwnGround(GameBeginManager& setup) const override;
  bool placeMap(GameBeginManager& setup, const GameManager& gm) const override;
  // Life always counts: a level is lost with the player's life, life bars or not.
  bool onlyFallsEnd(bool) const override { return false; }
  bool endsAsDuel() const override { return false; }
  bool replaysAfterLoss() const override { return true; }
  FightEvents fightEvents() const override { return FightEvents::Level; }
  CameraStyle cameraStyle() const override { return CameraStyle::FollowPlayer; }

 protected:
  CampaignRules(Mode mode, const char* name, const char* menuTitle) : OnePlayerRules(mode, name, menuTitle) {}
};

// The Red duellist is switched off: on a campaign map only the spawned enemies fight the player.
void removeRedDuellist(GameBeginManager& setup);

}  // namespace qv

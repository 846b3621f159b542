// The campaign with a second player: the partner "PersoDouble" on Blue's side, driven by the other
// stick; every fighter tagged "red" is the computer's. Both heads must cross the end line together.
#include "modes/all_modes.h"
#include "modes/campaign_rules.h"

namespace qv {

namespace {
class CoopCampaignRules final : public CampaignRules {
 public:
  CoopCampaignRules() : CampaignRules(Mode::CoopCampaign, "co-operative campaign", "CO-OP") {}
  int humanPlayers() const override { return 2; }
  bool partnerJoinsBlue() const override { return true; }
  CameraStyle cameraStyle() const override { return CameraStyle::BothFighters; }
};
}  // namespace

const ModeRules& coopCampaignRules() {
  static const CoopCampaignRules rules;
  return rules;
}

}  // namespace qv

#include "modes/campaign_rules.h"

#include "modes/all_modes.h"

namespace qv {

const ModeRules& campaignRules() {
  static const CampaignRules rules;
  return rules;
}

}  // namespace qv

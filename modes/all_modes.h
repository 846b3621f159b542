// Every mode's rules object, one file each beside this one, and their registration at start.
#pragma once

#include "core/mode_rules.h"

namespace qv {

const ModeRules& duelRules();
const ModeRules& twoPlayerRules();
const ModeRules& onlineRules();
const ModeRules& terrainSurvivalRules();
const ModeRules& twoPlayerSurvivalRules();
const ModeRules& killCountRules();
const ModeRules& campaignRules();
const ModeRules& coopCampaignRules();

// Registers every mode's rules with the game state (core/mode_rules.h).
void registerModes();

}  // namespace qv

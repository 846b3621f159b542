// The mode a match is played in. Every mode entry sets it through GameManager::setMode, which picks the
// mode's rules (core/mode_rules.h) with it, so nothing of an earlier mode can leak into the next.
#pragma once

namespace qv {

enum class Mode {
  Duel,                      // one player against the computer
  TwoPlayerDuel,             // two players on one device
  Campaign,
  CoopCampaign,              // the campaign with a second player
  KillCountSurvival,         // enemies one after the other on a campaign map
  TerrainSurvival,           // generated terrain, scored by knocked-down enemies
  TwoPlayerTerrainSurvival,  // the same with the Red fighter on the Blue side
  OnlineDuel,                // a duel against the computer dressed as an online match
};

inline constexpr int kModeCount = static_cast<int>(Mode::OnlineDuel) + 1;

// The mode's name in logs and probes, from its rules.
const char* modeName(Mode mode);

}  // namespace qv

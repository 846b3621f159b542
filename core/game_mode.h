// The mode a match is played in. Every mode entry sets it through GameManager::setMode, which writes
// the older per-mode flags (`OnePlayer`, `Survival`, ...) from this one value, so no flag of an earlier
// mode can leak into the next.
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

struct ModeFlags {
  bool onePlayer = false;          // one stick; the Red side is the computer
  bool survival = false;           // terrain survival, either variant
  bool twoPlayerSurvival = false;
  bool killCount = false;
  bool coop = false;
  bool online = false;
  bool campaign = false;
};

constexpr ModeFlags flagsOf(Mode mode) {
  switch (mode) {
    case Mode::Duel: return {.onePlayer = true};
    case Mode::TwoPlayerDuel: return {};
    case Mode::Campaign: return {.onePlayer = true, .campaign = true};
    case Mode::CoopCampaign: return {.coop = true, .campaign = true};
    case Mode::KillCountSurvival: return {.onePlayer = true, .killCount = true};
    case Mode::TerrainSurvival: return {.onePlayer = true, .survival = true};
    case Mode::TwoPlayerTerrainSurvival: return {.survival = true, .twoPlayerSurvival = true};
    case Mode::OnlineDuel: return {.onePlayer = true, .online = true};
  }
  return {};
}

// The duel a survival mode turns into when its player leaves it; other modes stay as they are.
constexpr Mode withoutSurvival(Mode mode) {
  if (mode == Mode::TerrainSurvival) return Mode::Duel;
  if (mode == Mode::TwoPlayerTerrainSurvival) return Mode::TwoPlayerDuel;
  return mode;
}

const char* modeName(Mode mode);

}  // namespace qv

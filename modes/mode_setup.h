// The fight set-up's steps that belong to the modes, and the base of every mode's rules: a fight on a
// row of the arena table, where with one player the stick nobody uses goes. Each mode's own rules file
// (modes/*_rules.cpp) overrides what differs.
#pragma once

#include "core/mode_rules.h"

namespace qv {

class Engine;
class GameBeginManager;
class GameManager;

class ArenaFightRules : public ModeRules {
 public:
  using ModeRules::ModeRules;
  void setUpSides(GameBeginManager& setup, const GameManager& gm) const override;
  bool placeMap(GameBeginManager& setup, const GameManager& gm) const override;
};

// One human against the computer: one stick, and the camera leans toward the player's fighter.
class OnePlayerRules : public ArenaFightRules {
 public:
  using ArenaFightRules::ArenaFightRules;
  int humanPlayers() const override { return 1; }
  CameraStyle cameraStyle() const override { return CameraStyle::LeanToPlayer; }
};

// The stick the one player does not use goes: the right one for a left-handed player.
void removeUnusedStick(GameBeginManager& setup, bool leftHanded);

// The Red fighter joins the Blue side: its parts take the Blue layers and its force fields aim at the
// enemies instead of the Blue fighter.
void moveRedToBlueSide(Engine& engine);

// The survival terrain in place of an arena: the walls go and the terrain's generator comes.
void setUpSurvivalTerrain(GameBeginManager& setup);

}  // namespace qv

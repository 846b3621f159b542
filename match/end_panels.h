// The panels at the end of a fight. The lose panel shows the kill count after a kill-count survival
// and the defeat screen otherwise; the win panel ends a duel the player won. Both offer a replay of
// the fight and the way home; only a lost campaign level starts again by itself, a second later.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class LosePanelScript : public Behaviour {
 public:
  LosePanelScript();
  const char* typeName() const override { return "LosePanelScript"; }
  void onEnable() override;

  // Loads the fight again, with a fresh kill count.
  void replay();
  // Back to the menu.
  void home();

  Ref<GameObject> survivalPanel;    // child 0 is the kills text
  Ref<GameObject> unsurvivalPanel;  // the defeat screen
  std::vector<Ref<GameObject>> HideWhenShown;  // the fight's sticks
  // The level was won before: a fall after the win shows no lose panel.
  bool fightWon = false;
  static constexpr double kReplayAfter = 1;
};

class DuelWinPanel : public Behaviour {
 public:
  DuelWinPanel();
  const char* typeName() const override { return "DuelWinPanel"; }
  void onEnable() override;
  void replay();
  void home();

  std::vector<Ref<GameObject>> HideWhenShown;  // the fight's sticks
};

}  // namespace qv

// The panels at the end of a fight. The lose panel shows the kill count after a kill-count survival
// and the defeat screen otherwise; the win panel ends a duel the player won. Both offer a replay of
// the fight and the way home; only a lost campaign level starts again by itself, a second later.
// A panel's interstitial waits on a child of its own (its ad card), switched on a while after the panel
// opens: the player first sees how the fight ended, and the game runs on meanwhile (an ad stops it).
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

// How long an end panel is up before its ad card comes.
inline constexpr double kEndPanelAdAfter = 2.5;

class LosePanelScript : public Behaviour {
 public:
  LosePanelScript();
  const char* typeName() const override { return "LosePanelScript"; }
  void onEnable() override;

  // Loads the fight again, with a fresh kill count.
  void replay();
  // Back to the menu.
  void home();
  void showAd();

  Ref<GameObject> survivalPanel;    // child 0 is the kills text
  Ref<GameObject> unsurvivalPanel;  // the defeat screen
  std::vector<Ref<GameObject>> HideWhenShown;  // the fight's sticks
  Ref<GameObject> adCard;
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
  void showAd();

  std::vector<Ref<GameObject>> HideWhenShown;  // the fight's sticks
  Ref<GameObject> adCard;
};

}  // namespace qv

// The goal of a campaign level: the progress display (how far the end line still is, "LEVEL n", the
// goal flag, the kill counter of the kill-count survival, the first-time tutorial), the end line
// itself, and the win panel that opens the next level.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "match/end_panels.h"

namespace qv {

class Animator;
class GameObject;
class Slider;

class DistanceToCheckpoint : public Behaviour {
 public:
  static Ref<DistanceToCheckpoint> instance;
  // The flag waves once this much of the course is behind the player.
  static constexpr float kFlagFrom = 0.55f;

  DistanceToCheckpoint();
  const char* typeName() const override { return "DistanceToCheckpoint"; }
  void awake() override;
  void onEnable() override;
  void start() override;
  void fixedUpdate() override;

  void ForDistance();
  void showKills(int kills);
  // The covered fraction of the course, 0 before tracking starts.
  float progress() const { return ischeckstart || totaldis > 0 ? invertValue : 0; }

  // Scene data.
  Ref<GameObject> checkpoint, distanceText, movingObj;
  Ref<Slider> disBar;
  Ref<GameObject> winPanel, gobtn, tutpanel, flag, endLine, killsBar, killsBartext;
  // Hidden while the tutorial is up: the sticks' canvas lies over the panel and would take its touches.
  Ref<GameObject> tutorialHides;

  float distance = 0, totaldis = 0, value = 1, invertValue = 0;
  bool ischeckstart = false;
};

class EndLineTrigger : public Behaviour {
 public:
  static bool ischeckPlayer1, ischeckPlayer2;

  const char* typeName() const override { return "EndLineTrigger"; }
  void onTriggerEnter(Collider2D& other) override;
  void onTriggerExit(Collider2D& other) override;

  // The level was won: the win panel is up.
  bool won() const { return won_; }

  Ref<GameObject> startPos, winPanel;

 private:
  void win();
  bool won_ = false;
};

// On the win panel: when it opens, the next level is chosen (and unlocked the first time); NEXT plays
// it, HOME goes back to the menu. The confetti comes at once and "LEVEL COMPLETE" a second later; the
// interstitial card only once the player has had time to see them.
class LevelWinScript : public Behaviour {
 public:
  static constexpr double kCompleteAfter = 1;
  static constexpr double kAdAfter = kEndPanelAdAfter;

  LevelWinScript();
  const char* typeName() const override { return "LevelWinScript"; }
  void onEnable() override;
  void nextBtn();
  void homeBtn();
  void showComplete();
  void showAd();

  int levelNumber = 1;  // the level this panel ends (shown only)
  Ref<GameObject> particles, completeImage;
  Ref<GameObject> adCard;  // carries the panel's interstitial, switched on late
  std::vector<Ref<GameObject>> HideWhenShown;  // the fight's sticks
};

}  // namespace qv

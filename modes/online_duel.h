// The simulated online duel: a duel against the computer dressed as a match against a remote
// opponent. No network traffic: a matchmaking overlay pretends to search for 5 s, reveals a random
// identity, and after one more second gives way to the fight; both fighters stay still until then.
// The life-bar panel repeats the identity and the sound and home buttons are hidden for the fight.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace qv {

class GameManager;
class GameObject;
struct PlayerName;

class OnlineDuel : public Behaviour {
 public:
  // Whether the fight is a simulated online duel (the match's mode says so).
  static bool ischeckOnlinemode();
  // The opponent's identity, drawn on each overlay creation.
  static int randNUmer;
  static constexpr double kSearchSeconds = 5;
  static constexpr double kRevealSeconds = 1;

  const char* typeName() const override { return "ForOnlineMOde"; }
  void awake() override;
  // Turns the search spinner.
  void update() override;

  Ref<GameObject> part1, part2;
  Ref<GameObject> leftImage, riteImage;
  Ref<GameObject> circle, findopText, enemyPlayer;
  Ref<GameObject> flagImage, playerImages, questionMark, playerNameText;
  const struct PlayerName* PlayerName = nullptr;

 private:
  Routine matchmaking();
  void reveal();
};

// The life-bar panel of the fight: the opponent's identity online; the bars' extras hidden otherwise.
class ScriptForBar : public Behaviour {
 public:
  const char* typeName() const override { return "ScriptForBar"; }
  void onEnable() override;
  void homeBtn();

  const struct PlayerName* PlayerName = nullptr;
  Ref<GameObject> flag, player, playrName;
  Ref<GameObject> bar1, bar2, homeBtnz;
  Ref<GameObject> soundBtn, homeBtnz2;
};

}  // namespace qv

// The end of a duel: the first fighter knocked out loses. With life bars on that is out of life or
// fallen on the kill zone; with them off only the fall counts (the mode's `onlyFallsEnd`).
// The loser collapses, the computer stops fighting, the end message names the winner, the game is
// counted for the other side, blows stop taking life, and the lose panel (the player's fighter fell)
// or the win panel comes up with the match score on its "Score" line. Nothing replays by itself: the
// panels' buttons do. A loser that fell off the arena is switched off once it is out of view, so it
// does not fall for ever under the end screen.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameManager;
class GameObject;

class DuelEnd : public Behaviour {
 public:
  const char* typeName() const override { return "DuelEnd"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;

  Ref<GameManager> OptionPlay;
  Ref<GameObject> EndMessage;
  Ref<GameObject> LosePanel;  // child 7 of "StartCanvas" when left empty
  Ref<GameObject> WinPanel;
  std::string youwin = "jingle_win";
  std::string youlose = "jingle_lose";

  bool ended = false;
  std::string knockedOut;

 private:
  void end(GameObject& loser);
  static float torsoHeight(GameObject& fighter);
  void stopTheFight(GameObject& loser);
  void showScoreInHeader(const GameManager& gm);
  void switchOffTheFallenOutOfView();

  Ref<GameObject> loser_;
};

// A fighter knocked out in a duel: its balance, legs and feet stop holding it up, so it falls in a heap
// where it stands (it keeps its joints and colliders, unlike a fall on the kill zone).
void collapse(GameObject& fighter);

}  // namespace qv

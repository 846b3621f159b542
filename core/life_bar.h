// A fighter's life: the bar's width is the life fraction, and two markers light up for a moment each
// time it changes. The fight's bars also run the end of a fight when the player's fighter has no
// life left (end message, lose panel, touches on the end screen) and, on the survival bar, the score.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class GameManager;
class GameObject;
class ModeRules;

// The survival bar's caption of the best score.
std::string bestScoreCaption(float best);

class LifeBar : public Behaviour {
 public:
  static constexpr int kMarkerSteps = 100;

  LifeBar();
  const char* typeName() const override { return "barre"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;

  // One touch on the end screen, in screen pixels.
  void finPartie(Vec2 screen);
  // A rewarded video was watched to the end.
  void VideoWatches();
  // Writes the end message for the knocked-out fighter `obj` ("Perso" or "Perso 2").
  void CheckWinner(const GameObject& obj);
  // A blow or a touch takes `amount` of life; life stops at 0, so a blow at 0 takes nothing (with
  // life bars off the fight goes on at 0).
  void takeLife(float amount);

  float Hp = 1;
  float HpMemo = 0;
  float HeightBarre = 1;
  int TimeDisappeair = kMarkerSteps;
  Ref<GameObject> TexteVert, TexteRouge;
  Ref<GameObject> EndMessage;
  bool STOP = false;
  int timeToReset = 1;
  bool SurvivalModeOff = true;
  Ref<GameObject> score, highScore;
  float TimeRecord = 0;
  Ref<GameManager> OptionPlay;
  bool RewardDisplay = false;
  // The game manager's end-of-fight clips.
  std::string youwin = "jingle_win";
  std::string youlose = "jingle_lose";

 private:
  void runMarkers();
  void endOfFight();
};

// The life bar of a fighter root, through its HealthBarEnemies link; null when it has none.
LifeBar* lifeBarOf(const GameObject* fighter);
// The life bar of the fighter of that name.
LifeBar* lifeBarOf(Engine& engine, std::string_view fighterName);

// The lose panel of a fight: child 7 of "StartCanvas".
GameObject* findLosePanel(Engine& engine);

// Writes the mode's end message for the knocked-out fighter on the first child of `endMessage` and
// plays its jingle on its sound source. A name that is neither duel fighter changes nothing.
void writeEndMessage(GameObject& endMessage, const std::string& knockedOut, const ModeRules& rules,
                     const std::string& youwin, const std::string& youlose);

}  // namespace qv

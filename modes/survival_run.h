// On the survival map: the run ends when the player's life (the survival bar) runs out. The score
// then goes on the defeat screen, and a score above the stored best becomes the new "HighScore".
// A run left before its end (the way home, the game closed) keeps its score the same way.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class LifeBar;

class SurvivalRun : public Behaviour {
 public:
  const char* typeName() const override { return "SurvivalRun"; }
  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;

  // The best score stored, 0 before the first run.
  static float storedBest(Engine& engine);

  Ref<LifeBar> Bar;  // the survival bar: the player's life and the run's score
  bool ended = false;

 private:
  void endRun();
  void keepBest();
  bool kept_ = false;
  float score_ = 0;  // the bar's score at the last step: the bar may go first when the scene ends
};

}  // namespace qv

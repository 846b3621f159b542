// The fight's go hint: a "GO!" badge that appears when the player has left the sticks alone for
// five seconds and goes as soon as a stick is held again. Not in the kill-count survival.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;
class Joystick;

class GoHint : public Behaviour {
 public:
  static constexpr double kQuietSeconds = 5;
  // A stick is held. The hint reads it from the sticks each frame, so the sticks need not know it.
  static bool ischeckGo;

  GoHint();
  const char* typeName() const override { return "GoBtnScript"; }
  void awake() override;
  void start() override;
  void update() override;
  void openGoBtn();

  Ref<GameObject> goBtn;

 private:
  bool covered() const;
  std::vector<Ref<Joystick>> sticks_;  // the fight's sticks, found once
  std::vector<Ref<GameObject>> covers_;  // what the hint must not sit over
};

}  // namespace qv

// A moving platform or train: it waits, moves one way, moves back, and starts over, forever.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace qv {

class MovibleObject : public Behaviour {
 public:
  const char* typeName() const override { return "MovibleObject"; }
  void start() override { reset(); }
  void onEnable() override { reset(); }
  void fixedUpdate() override;

  Vec2 Moove1{0, 3}, Moove2{0, -3};  // speeds, in the object's own axes
  int time1Max = 120, time2Max = 120, timePauseMax = 60;
  int time1Actual = 0, time2Actual = 0, timePauseActual = 0;
  int state = 3;  // 1 moving by Moove1, 2 by Moove2, 3 paused

 private:
  void reset();
  void move(Vec2 speed);
};

}  // namespace qv

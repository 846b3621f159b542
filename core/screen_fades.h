// Screen fades: the black fade before the fight scene loads, and the flash that comes and goes when
// a selection screen opens.
#pragma once

#include "engine/component.h"

namespace qv {

// Fades its sprite to black once switched on; it never fades back by itself.
class TransitionScene : public Behaviour {
 public:
  const char* typeName() const override { return "TransitionScene"; }
  void onEnable() override { Transition = true; }
  void fixedUpdate() override;

  float Transparent = 0;
  float SpeedTrans = 0.05f;
  bool Transition = false;
};

// Fades its sprite in and, unless OneTime, back out.
class transitionInScene : public Behaviour {
 public:
  const char* typeName() const override { return "transitionInScene"; }
  void start() override { Transition = OneTime; }
  void onEnable() override { Transition = true; }
  void fixedUpdate() override;

  float Transparent = 0;
  float SpeedTrans = 0.12f;
  bool Transition = false;
  bool OneTime = false;
};

}  // namespace qv

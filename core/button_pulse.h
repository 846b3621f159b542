// A button that pulses: its scale swings about 10% either side of its start size, one 1/150 of
// that size per step.
#pragma once

#include "engine/component.h"

namespace qv {

class ButtonPulse : public Behaviour {
 public:
  const char* typeName() const override { return "makeview"; }
  void start() override;
  void fixedUpdate() override;

  float taille = 1;
  float normaltaille = 1;
  float Maxtaille = 1.1f, Mintaille = 1 / 1.1f;
  bool grow = false;
  bool newButtonGrwo = false;  // flatten the height
};

}  // namespace qv

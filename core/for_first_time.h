// The menu's first-run bookkeeping: the first campaign level is unlocked on the very first launch,
// and the menu runs at 30 frames a second.
#pragma once

#include "engine/component.h"

namespace qv {

class ForFirstTIme : public Behaviour {
 public:
  const char* typeName() const override { return "ForFirstTIme"; }
  void awake() override;
};

}  // namespace qv

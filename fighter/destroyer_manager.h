// Switches its own object off `timeToDesactive` steps after it was switched on: the life of a
// temporary object such as the shield, a bomb or a splash of ink. Others read, raise or lower `time`.
#pragma once

#include "engine/component.h"

namespace qv {

class DestroyerManager : public Behaviour {
 public:
  const char* typeName() const override { return "DestroyerManager"; }
  void onEnable() override { time = 0; }
  void fixedUpdate() override;

  int time = 0;
  int timeToDesactive = 100;
};

}  // namespace qv

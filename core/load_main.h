// The splash scene's one job: go to the menu two seconds after start, and mark the first launch.
#pragma once

#include "engine/component.h"

namespace qv {

class LoadMain : public Behaviour {
 public:
  LoadMain();
  const char* typeName() const override { return "LoadMain"; }
  void start() override;
  void GoMainMenu();
};

}  // namespace qv

// On a blast: every time the blast is switched on, its flash plays.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace qv {

class BlastEffecter : public Behaviour {
 public:
  const char* typeName() const override { return "BlastEffecter"; }
  void onEnable() override {
    if (Effet) Effet->setActive(true);
  }

  Ref<GameObject> Effet;
};

}  // namespace qv

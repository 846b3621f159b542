// Remembers its object's pose whenever it is switched on and puts the object back there when it is
// switched off, so a part that was knocked about starts from its place next time.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace qv {

class DistanceCorrection : public Behaviour {
 public:
  const char* typeName() const override { return "DistanceCorrection"; }
  void start() override { remember(); }
  void onEnable() override { remember(); }
  void onDisable() override;

  Vec2 InitPosition;
  float InitRotation = 0;

 private:
  void remember();
};

}  // namespace qv

// Draws a circle trigger's live size: the ring sprite on the same object is kept as wide as the
// collider, so a zone that shrinks is seen shrinking.
#pragma once

#include "engine/component.h"

namespace qv {

class ZoneRing : public Behaviour {
 public:
  const char* typeName() const override { return "ZoneRing"; }
  void update() override;
};

}  // namespace qv

// Paints the fight's sky in the arena's colour when the arena comes into play (not when a copy is
// only built, for a menu picture).
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace qv {

class ArenaSky : public Behaviour {
 public:
  const char* typeName() const override { return "ArenaSky"; }
  void start() override;

  Color sky;
};

}  // namespace qv

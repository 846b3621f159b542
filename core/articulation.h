// Marks a fighter's outline parts (the dark contour of each body part and the caps over its joints).
// The fight set-up finds them by this marker to strip or recolour them.
#pragma once

#include "engine/component.h"

namespace qv {

class Articulation : public Behaviour {
 public:
  const char* typeName() const override { return "Articulation"; }
};

}  // namespace qv

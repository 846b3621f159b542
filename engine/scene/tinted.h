// Anything with a colour an animator or a fade can drive: sprites, labels, UI images and texts.
#pragma once

#include "engine/math.h"

namespace qv {

class Tinted {
 public:
  virtual ~Tinted() = default;
  virtual Color color() const = 0;
  virtual void setColor(Color color) = 0;
  // Changes the alpha only, keeping the colour.
  void setAlpha(float alpha) { setColor(color().withAlpha(clampValue(alpha, 0.0f, 1.0f))); }
};

}  // namespace qv
